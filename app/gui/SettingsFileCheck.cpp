/*
 * Decides whether a file may serve as the window's settings file, and renames a damaged one out of
 * the way. The check reads and decodes the content and then looks for a section of the window; an
 * Exception on the way becomes the problem text.
 */
#include "gui/SettingsFileCheck.h"

#include "persistence/core/SettingsCodec.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/TStringList.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The window writes a section for its own position and one below its key for each control.
bool HoldsSectionOf(const TMemIniFile& store, const QString& formKey) {
    // For the key "Main", a section "main_xy" or one starting with "Main." is enough, while
    // "MainOther" is not.
    TStringList sections;
    store.ReadSections(sections);
    const QString position = formKey + QStringLiteral("_XY");
    const QString below = formKey + u'.';
    for (const QString& section : sections.Lines())
        if (section.compare(position, Qt::CaseInsensitive) == 0 ||
            section.startsWith(below, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

SettingsFileCheck CheckSettingsFile(const QString& fileName, const QString& formKey) {
    SettingsFileCheck check;
    const QFileInfo info(fileName);
    // exists() follows links, so a link to a missing target is tested for separately; it then
    // fails isFile() and is refused instead of passing as a missing file.
    if (!info.exists() && !info.isSymLink())
        return check;
    if (!info.isFile()) {
        check.problem = FileAccess::OpenErrorText(fileName, QStringLiteral("Not a file."));
        return check;
    }
    try {
        const QByteArray bytes = FileAccess::ReadAll(fileName);
        check.compressed = SettingsCodec::LooksCompressed(bytes);
        if (!HoldsSectionOf(*SettingsCodec::ReadSettingsBytes(bytes, fileName), formKey))
            check.problem = FileAccess::OpenErrorText(
                fileName, bytes.isEmpty() ? QStringLiteral("Not a settings file: it is empty.")
                                          : QStringLiteral("Not a settings file: it holds no rule table."));
    } catch (const Exception& error) {
        check.problem = error.Message();
    }
    return check;
}

QString KeepAside(const QString& fileName) {
    QString aside = fileName + QStringLiteral(".damaged");
    // A dangling link also counts as a taken name.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = fileName + QStringLiteral(".damaged-%1").arg(n);
    // QFile::rename does not overwrite, so a name taken since the loop gives an empty result.
    return QFile::rename(fileName, aside) ? aside : QString();
}
