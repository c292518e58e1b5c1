#include "core/BackupNames.h"

#include <cerrno>

namespace {

// The name without its extension: «Form.dfm» gives «Form».
QByteArray BaseName(const QByteArray& name) {
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

// At most length bytes of name, not ending inside a UTF-8 character.
QByteArray CutAt(const QByteArray& name, qsizetype length) {
    if (name.size() <= length)
        return name;
    while (length > 0 && (uchar(name[length]) & 0xC0) == 0x80)
        --length;
    return name.left(length);
}

}  // namespace

QByteArray BackupNames::Extension(const QByteArray& formName) {
    const qsizetype dot = formName.lastIndexOf('.');
    return dot < 0 ? QByteArrayLiteral(".bak") : '.' + formName.mid(dot + 1, 2).toLower() + "_bak";
}

QByteArray BackupNames::NameFor(const QByteArray& formName, int number) {
    const QByteArray suffix =
        (number == 1 ? QByteArray() : "_" + QByteArray::number(number)) + Extension(formName);
    return CutAt(BaseName(formName), kMaxNameBytes - suffix.size()) + suffix;
}

int BackupNames::Place(const QByteArray& formName, const std::function<int(const QByteArray& name)>& place,
                       QByteArray& name) {
    // Numbers below the remembered one are taken: copies are never removed while a run works.
    int& next = next_[BaseName(formName) + Extension(formName)];
    next = std::max(next, 1);
    for (;; ++next) {
        name = NameFor(formName, next);
        const int error = place(name);
        if (error != EEXIST) {
            if (error == 0)
                ++next;
            return error;
        }
    }
}
