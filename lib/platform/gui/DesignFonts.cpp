/*
 * Loads a fixed list of font files from the given folders into the program's font database and
 * reports their families, and names the system's fixed-pitch family. Repeated calls answer from a
 * cache kept by path.
 */
#include "platform/gui/DesignFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace DesignFonts {

QStringList Load(const QStringList& folders) {
    static const QStringList kFiles = {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf"),
                                       QStringLiteral("ms_sans_serif.ttf")};
    // Each file once: the database would list a face added twice twice.
    static QHash<QString, QStringList> added;
    QStringList families;
    for (const QString& folder : folders)
        for (const QString& file : kFiles) {
            const QString path = QDir(folder).filePath(file);
            if (!added.contains(path) && QFileInfo::exists(path)) {
                const int id = QFontDatabase::addApplicationFont(path);
                // A file that fails to load is remembered with no families and not tried again; a
                // missing file is not remembered, so a later call looks for it anew.
                added.insert(path, id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList());
            }
            families << added.value(path);
        }
    families.removeDuplicates();
    return families;
}

QString FixedPitchFamily() {
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

}  // namespace DesignFonts
