/*
 * Builds the main window from its form description and ties it to the thread that does the runs.
 * The constructor registers the component classes, loads the description and then records the
 * designed places; Loaded binds the components to the fields that the other methods use.
 * showTimer_ and the worker's Finished signal both lead to ShowReport, which brings the log to the
 * screen. finishing_ holds a result whose log is still being shown, and closeEvent brings such a
 * run to its end at once.
 */
#include "gui/Main.h"

#include "dialogs/vdlg.h"
#include "display/DisplayComponents.h"
#include "display/vGroupBox.h"
#include "display/vStringsHolder.h"
#include "display/vURLLabel.h"
#include "foundation/gui/vDialogsEx.h"
#include "grid/GridComponents.h"
#include "grid/vStringGridEd.h"
#include "gui/SettingsFileCheck.h"
#include "persistence/PersistenceComponents.h"
#include "persistence/PropSaveFile.h"
#include "persistence/PropSaveMain.h"
#include "platform/core/Exception.h"
#include "platform/gui/DesignFonts.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdFileDialogs.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/StdLogView.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/StdProgressBar.h"

#include <QCloseEvent>
#include <limits>

void RegisterMainWindowClasses() {
    RegisterStandardControls();
    RegisterDisplayComponents();
    RegisterGridComponents();
    RegisterPersistenceComponents();
}

TMain::TMain(const QString& settingsFile, TComponent* owner) : TForm(owner) {
    // Must come before LoadDescription, which creates the components from the class names in the
    // description.
    RegisterMainWindowClasses();
    DesignFonts::Load();
    UseDlgMessageForAllMessages();
    // The form's name heads the sections of its settings.
    SetName(QStringLiteral("Main"));
    showTimer_.setInterval(kShowInterval);
    connect(&showTimer_, &QTimer::timeout, this, &TMain::ShowReport);
    connect(&worker_, &TRunWorker::Finished, this, [this](const RunResult& result) {
        // Set before ShowReport, so Running() stays true after the thread has ended, until the
        // rest of the log is shown.
        finishing_ = result;
        ShowReport();
    });
    // The settings file is read when its component is loaded, so it is named before that.
    LoadDescription(QStringLiteral(":/forms/f_main.dfm"), [&] {
        // Looked up by name, as the PSFile field is bound only in Loaded.
        auto* file = Component<TPropSaveFile>("PSFile");
        file->SetFileName(settingsFile);
        // Written back at exit in the form it is read in.
        file->SetCompressFile(CheckSettingsFile(settingsFile, Name()).compressed);
    });
    // Labels have their text's size only once every component is loaded.
    KeepDesignedPlaces();
}

TMain::~TMain() = default;

template <typename T>
T* TMain::Component(const char* name) const {
    // The cast gives null both for a missing name and for a component of another class, so the
    // message below covers either case.
    auto* component = dynamic_cast<T*>(FindComponent(QString::fromLatin1(name)));
    if (!component)
        throw Exception(
            QStringLiteral("The main window has no component \"%1\".").arg(QLatin1StringView(name)));
    return component;
}

// The component fields have no value before this. A name that is not found throws, so none of them
// is null once this returns.
void TMain::Loaded() {
    TForm::Loaded();
    gbClient = Component<TvGroupBox>("gbClient");
    eDir = Component<TEdit>("eDir");
    btSelDir = Component<TButton>("btSelDir");
    gr = Component<TvStringGridEd>("gr");
    m = Component<TLogView>("m");
    btRun = Component<TButton>("btRun");
    btTest = Component<TButton>("btTest");
    chBackup = Component<TCheckBox>("chBackup");
    chLogFiles = Component<TCheckBox>("chLogFiles");
    chExactScope = Component<TCheckBox>("chExactScope");
    eForms = Component<TEdit>("eForms");
    chBinaryForms = Component<TCheckBox>("chBinaryForms");
    btRestore = Component<TvURLLabel>("btRestore");
    btClear = Component<TvURLLabel>("btClear");
    btLoad = Component<TvURLLabel>("btLoad");
    btSave = Component<TvURLLabel>("btSave");
    pnRun = Component<TPanel>("pnRun");
    lbProgress = Component<TLabel>("lbProgress");
    pbRun = Component<TProgressBar>("pbRun");
    btCancel = Component<TButton>("btCancel");
    mFList = Component<TvStringsHolder>("mFList");
    PSFile = Component<TPropSaveFile>("PSFile");
    PSMain = Component<TPropSaveMain>("PSMain");
    miInsertRule = Component<TMenuItem>("miInsertRule");
    miDeleteRule = Component<TMenuItem>("miDeleteRule");
    miMoveRuleUp = Component<TMenuItem>("miMoveRuleUp");
    miMoveRuleDown = Component<TMenuItem>("miMoveRuleDown");
    OpenDlg = Component<TOpenDialog>("OpenDlg");
    SaveDlg = Component<TSaveDialog>("SaveDlg");
    // Needs gr, bound above.
    ruleMarks_.Attach(*gr);
}

void TMain::btSelDirClick(QObject*) {
    const QString folder = SelectFolder(QString(), eDir->Text());
    // An empty result leaves the directory as it was.
    if (!folder.isEmpty())
        eDir->SetText(folder);
}

RuleTable TMain::Rules() const {
    RuleTable rules;
    // With a RowCount of 5, rows 1 to 3 are read: row 0 holds the titles and row 4 is the new row.
    // The column number is the enum's value, so RuleColumn must keep the grid's order.
    for (int row = 1; row < gr->RowCount() - 1; ++row)
        rules.append(RuleFromCells([&](RuleColumn c) { return gr->Cells(int(c), row); }));
    return rules;
}

void TMain::ShowError(const QString& text) {
    constexpr int kErrorMessage = 4;
    constexpr int kOkButton = 0;
    ShowDlgLines(kErrorMessage, kOkButton, text);
}

void TMain::closeEvent(QCloseEvent* event) {
    // Closing ends a run after the form in hand, so no form is left half done.
    if (Running()) {
        worker_.Cancel();
        // The thread may be over with only its log still to show; finishing_ then already holds
        // the result, and there is nothing to wait for.
        if (worker_.Running())
            finishing_ = worker_.Wait();
        // The largest count lifts the limit per frame, so the whole log is in the memo before
        // FinishRun.
        ShowLines(std::numeric_limits<qsizetype>::max());
        FinishRun();
    }
    TForm::closeEvent(event);
}
