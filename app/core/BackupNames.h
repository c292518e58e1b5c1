#pragma once

#include <QByteArray>
#include <QHash>
#include <functional>

// The names of a run's backup copies: the form's name without its extension, "_N" from the
// second copy of a name on, and the kind of copy its extension gives (".df_bak"), cut short
// where that would pass the longest name a folder takes. The next number of each name is remembered, so a copy costs the same however
// many forms share its name.
class BackupNames {
public:
    static constexpr int kMaxNameBytes = 255;

    void Clear() { next_.clear(); }
    // Offers names for the copy of the form named formName to place until it returns anything
    // but EEXIST (a name taken), and returns that; name receives the last name offered.
    int Place(const QByteArray& formName, const std::function<int(const QByteArray& name)>& place,
              QByteArray& name);

    // The copy's extension keeps the form's kind: the first two letters of the form's own and
    // "_bak": ".df_bak" for "*.dfm", ".fm_bak" for "*.fmx", ".lf_bak" for "*.lfm".
    static QByteArray Extension(const QByteArray& formName);
    // The name of the number-th copy of forms named formName.
    static QByteArray NameFor(const QByteArray& formName, int number);

private:
    QHash<QByteArray, int> next_;
};
