#include "gui/Main.h"

#include "core/RuleTableFile.h"
#include "grid/vStringGridEd.h"
#include "gui/SettingsFileCheck.h"
#include "persistence/PropSaveFile.h"
#include "persistence/PropSaveMain.h"
#include "platform/core/FileAccess.h"
#include "platform/gui/StdFileDialogs.h"

#include "platform/core/Exception.h"

#include <QFileInfo>

namespace {

// The grid's rows become the rules: the titles stay, the new row follows the last rule.
void PutRulesIntoGrid(TvStringGridEd& grid, const RuleTable& rules) {
    grid.ClearEntireTable(false);
    grid.SetRowCount(int(rules.size()) + 2);
    for (qsizetype r = 0; r < rules.size(); ++r)
        for (int c = 0; c < kRuleColumnCount; ++c)
            grid.SetCells(c, int(r) + 1, RuleCellText(rules[r], RuleColumn(c)));
    grid.Invalidate();
}

}  // namespace

void TMain::FormCreate(QObject*) {
    ShowSettingsFile();
}

void TMain::btClearClick(QObject*) {
    if (!Running())
        gr->ClearEntireTable(false);
}

void TMain::btLoadClick(QObject*) {
    if (Running() || !ExecuteInSettingsFolder(*OpenDlg))
        return;
    const QString file = OpenDlg->FileName();
    // A rule table holds only rules: the window's own state stays in its settings file.
    if (RuleTableFile::IsTableFile(file)) {
        try {
            PutRulesIntoGrid(*gr, RuleTableFile::Read(file));
        } catch (const Exception& e) {
            ShowError(e.Message());
        }
        return;
    }
    SettingsFileCheck check = CheckSettingsFile(file, Name());
    if (check.problem.isEmpty() && !QFileInfo::exists(file))
        check.problem = FileAccess::OpenErrorText(file, QStringLiteral("No such file."));
    // Refused, it never becomes the file the state goes to at exit.
    if (!check.problem.isEmpty()) {
        ShowError(check.problem);
        return;
    }
    // Written back at exit in the form it was read in.
    PSFile->SetCompressFile(check.compressed);
    PSFile->LoadFile(file);
    PSMain->ReadProperties();
    ShowSettingsFile();
}

void TMain::btSaveClick(QObject*) {
    if (Running() || !ExecuteInSettingsFolder(*SaveDlg))
        return;
    const QString file = SaveDlg->FileName();
    if (RuleTableFile::IsTableFile(file)) {
        try {
            RuleTableFile::Write(file, Rules());
        } catch (const Exception& e) {
            ShowError(e.Message());
        }
        return;
    }
    // Saving replaces a settings file, never someone else's file.
    if (const SettingsFileCheck check = CheckSettingsFile(file, Name()); !check.problem.isEmpty()) {
        ShowError(check.problem + QStringLiteral("\nIt is left as it is; choose another name."));
        return;
    }
    const QString previous = SettingsFileName();
    PSMain->SaveProperties();
    // A file that could not be written is no place for the save at exit either.
    if (!PSFile->SaveFile(file)) {
        PSFile->SetFileName(previous);
        return;
    }
    ShowSettingsFile();
}

bool TMain::ExecuteInSettingsFolder(TOpenDialog& dialog) {
    dialog.SetInitialDir(QFileInfo(SettingsFileName()).absolutePath());
    dialog.SetFileName(QString());
    return dialog.Execute();
}

void TMain::ShowSettingsFile() {
    SetCaption(QStringLiteral("Quorvane - %1").arg(QFileInfo(SettingsFileName()).fileName()));
}

QString TMain::SettingsFileName() const {
    return PSFile->GetFileName();
}
