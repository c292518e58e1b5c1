/*
 * Turns the dialog's stored settings into a request, passes it to DialogSeam::Ask and takes over
 * the answer. Filters are rewritten to Qt's form on the way in, and a missing extension is added
 * to each path on the way out. An answer that is not accepted, or has no files, leaves the earlier
 * results as they were.
 */
#include "platform/gui/StdFileDialogs.h"

#include <QFileInfo>

TOpenDialog::TOpenDialog(TComponent* owner) : TNonVisualComponent(owner) {}

QStringList TOpenDialog::QtFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // "Text|*.txt;*.log|All|*" gives "Text (*.txt *.log)" and "All (*)". A last part without a
    // partner is dropped, so an empty filter gives no entries.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        // "Text files (*.txt)|*.txt" already shows its patterns where Qt reads them.
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        const QString description = parts[i].trimmed();
        filters.append(description.endsWith(shown) ? description
                                                   : QStringLiteral("%1 %2").arg(description, shown));
    }
    return filters;
}

QString TOpenDialog::WithDefaultExt(const QString& path) const {
    QString ext = defaultExt_;
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    // With ".txt" as the default, "notes" becomes "notes.txt" while "notes.md" stays as it is.
    if (ext.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + ext;
}

bool TOpenDialog::Execute() {
    DialogSeam::Request request;
    request.kind = Kind();
    request.title = title_;
    request.fileName = fileName_;
    request.initialDir =
        initialDir_.isEmpty() && !fileName_.isEmpty() ? QFileInfo(fileName_).path() : initialDir_;
    request.filters = QtFilters(filter_);
    request.filterIndex = filterIndex_;
    request.defaultExt = defaultExt_.startsWith(u'.') ? defaultExt_.mid(1) : defaultExt_;
    request.options = options_;
    const DialogSeam::Answer answer = DialogSeam::Ask(request);
    if (!answer.accepted || answer.files.isEmpty())
        return false;
    files_.clear();
    for (const QString& file : answer.files)
        files_.append(WithDefaultExt(file));
    fileName_ = files_.first();
    filterIndex_ = answer.filterIndex;
    return true;
}
