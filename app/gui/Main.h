#pragma once

#include "gui/RuleMarks.h"
#include "gui/RunWorker.h"
#include "platform/gui/TForm.h"

#include <QTimer>
#include <optional>

class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TLogView;
class TMenuItem;
class TOpenDialog;
class TPanel;
class TProgressBar;
class TPropSaveFile;
class TPropSaveMain;
class TSaveDialog;
class TvGroupBox;
class TvStringGridEd;
class TvStringsHolder;
class TvURLLabel;

// The main window: the directory, the rule grid, the two runs with their options, the three
// settings commands and the log. Built from its form description; its state is read from the
// settings file before FormCreate and written back when the window is destroyed. Runs work on
// a thread of their own while the window shows their progress and log.
class TMain : public TForm {
    Q_OBJECT
    // ---- Construction, the components and their directory (Main.cpp)
public:
    // settingsFile is read now and written when the window is destroyed (or where "Load
    // setting" and "Save setting" point it since). The caller has made sure it is missing or
    // reads as the window's settings (CheckSettingsFile).
    explicit TMain(const QString& settingsFile, TComponent* owner = nullptr);
    ~TMain() override;

    Q_INVOKABLE void btSelDirClick(QObject* Sender);
    // The rule rows of the grid: every row between the title row and the automatic new row.
    RuleTable Rules() const;

protected:
    // The components exist from here on; FormCreate follows.
    void Loaded() override;
    void closeEvent(QCloseEvent* event) override;

private:
    template <typename T>
    T* Component(const char* name) const;
    // In the library's message box, as every message of the window.
    void ShowError(const QString& text);

    // ---- Runs and restores, their progress, log and diffs (Main_run.cpp)
public:
    // A test run when Sender is btTest.
    Q_INVOKABLE void btRunClick(QObject* Sender);
    Q_INVOKABLE void btCancelClick(QObject* Sender);
    // Picks a run of the directory and restores its forms from their backups.
    Q_INVOKABLE void btRestoreClick(QObject* Sender);
    // A double click on the log opens the diff of the form it names.
    Q_INVOKABLE void mDblClick(QObject* Sender);
    // From the click on a run button until the run's whole log is in the memo.
    bool Running() const { return finishing_.has_value() || worker_.Running(); }

Q_SIGNALS:
    // A run has ended, its log complete in the memo (also after an error or a cancel).
    void RunEnded();

private:
    // Shows what the run reported since the last time, at most what fits in a frame.
    void ShowReport();
    void ShowLines(qsizetype maxLines);
    void FinishRun();
    // Shows the diff of the form the log names on a line (or above it, for the lines of its
    // changes); false when there is none.
    bool ShowFormDiffOf(int line);
    void SetRunning(bool running);
    // Shows what the worker reports from now on.
    void FollowWorker();

    // ---- The settings file and the settings commands (Main_settings.cpp)
public:
    Q_INVOKABLE void FormCreate(QObject* Sender);
    Q_INVOKABLE void btClearClick(QObject* Sender);
    Q_INVOKABLE void btLoadClick(QObject* Sender);
    Q_INVOKABLE void btSaveClick(QObject* Sender);
    // The settings file the window's state goes to at exit.
    QString SettingsFileName() const;

private:
    // The dialog opened in the folder of the settings file in use.
    bool ExecuteInSettingsFolder(TOpenDialog& dialog);
    // The title bar names the settings file the state goes to at exit.
    void ShowSettingsFile();

    // ---- Rows of the rule table (Main_rules.cpp)
public:
    // The rule under the cursor: a new one before it, it deleted, it moved up or down; the
    // automatic new row at the end stays where it is.
    Q_INVOKABLE void miInsertRuleClick(QObject* Sender);
    Q_INVOKABLE void miDeleteRuleClick(QObject* Sender);
    Q_INVOKABLE void miMoveRuleUpClick(QObject* Sender);
    Q_INVOKABLE void miMoveRuleDownClick(QObject* Sender);
    // The menu's items say which commands the row under the cursor takes.
    Q_INVOKABLE void pmRulesPopup(QObject* Sender);
    Q_INVOKABLE void pmRulesClose(QObject* Sender);

private:
    // A row of the grid that holds a rule: neither the title row nor the automatic new row.
    bool IsRuleRow(int row) const;
    // The rule under the cursor by rows up (negative) or down, when there is a rule there.
    void MoveRule(int by);

    // ---- Layout at every width (Main_layout.cpp)
private:
    // The controls the group box's layout lines do not place keep their designed places while
    // the window is as wide as designed; narrower, they make room for each other from the right
    // and a help text wraps, so every one stays whole.
    void KeepDesignedPlaces();
    void FitToWidth();

    // ---- State
private:
    // The components of the form description.
    TvGroupBox* gbClient;
    TEdit* eDir;
    TButton* btSelDir;
    TvStringGridEd* gr;
    TLogView* m;
    TButton* btRun;
    TButton* btTest;
    TCheckBox* chBackup;
    TCheckBox* chLogFiles;
    TCheckBox* chExactScope;
    TEdit* eForms;
    TCheckBox* chBinaryForms;
    TvURLLabel* btRestore;
    TvURLLabel* btClear;
    TvURLLabel* btLoad;
    TvURLLabel* btSave;
    TPanel* pnRun;
    TLabel* lbProgress;
    TProgressBar* pbRun;
    TButton* btCancel;
    TvStringsHolder* mFList;  // the form files of the last run
    TPropSaveFile* PSFile;
    TPropSaveMain* PSMain;
    TMenuItem* miInsertRule;
    TMenuItem* miDeleteRule;
    TMenuItem* miMoveRuleUp;
    TMenuItem* miMoveRuleDown;
    TOpenDialog* OpenDlg;
    TSaveDialog* SaveDlg;

    // The last run: its backup folder and counts.
    QString BkDir;
    int UpdFiles = 0;
    int UpdProps = 0;

    // Milliseconds between two looks at what a run has reported: often enough for a log that
    // seems to flow, seldom enough to leave the interface thread free.
    static constexpr int kShowInterval = 40;
    TRunWorker worker_;
    QTimer showTimer_;
    // The result of a run whose thread has ended while its log is still being shown.
    std::optional<RunResult> finishing_;
    // The last run's diffs by form path.
    QHash<QString, QString> diffs_;
    struct DesignedPlace {
        TControl* control;
        QRect bounds;
        int least;
    };
    QList<DesignedPlace> designedPlaces_;
    // The rules the last run found matching nothing.
    TRuleMarks ruleMarks_;
};

// Registers every class the main window's form description names.
void RegisterMainWindowClasses();
