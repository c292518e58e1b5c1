/*
 * Sends requests for dialogs either to real Qt dialogs or to a queue of scripted answers. Ask
 * tries the message presenter first, then the script, then the real dialog; ShowModal does the
 * same for forms, without the presenter. All of this shares one ScriptState, which Script and
 * ResetScript switch on and EndScript switches off. While it is on, requests are recorded and
 * answers are used up in the order they were scripted.
 */
#include "platform/gui/DialogSeam.h"

#include "platform/core/Exception.h"
#include "platform/gui/TForm.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <deque>

namespace DialogSeam {
namespace {

struct ScriptedAnswer {
    Kind kind;
    Answer answer;
};

struct ScriptState {
    // Kept apart from the queue, so that running out of answers raises an exception instead of
    // opening a real dialog.
    bool active = false;
    MessagePresenter presenter;
    std::deque<ScriptedAnswer> answers;
    std::vector<Request> requests;
};

ScriptState& State() {
    static ScriptState state;
    return state;
}

QString KindName(Kind kind) {
    switch (kind) {
    case Kind::OpenFile: return QStringLiteral("open-file");
    case Kind::SaveFile: return QStringLiteral("save-file");
    case Kind::Folder: return QStringLiteral("folder");
    case Kind::Font: return QStringLiteral("font");
    case Kind::Color: return QStringLiteral("colour");
    case Kind::Message: return QStringLiteral("message");
    case Kind::Input: return QStringLiteral("input");
    case Kind::Form: return QStringLiteral("form");
    }
    return {};
}

QString Describe(const Request& request) {
    return QStringLiteral("the %1 dialog \"%2\"").arg(KindName(request.kind), request.title);
}

// A modal dialog takes the focus from the window that asked and gives it back when it closes;
// a scripted answer does the same, so that what losing the focus does happens in tests too.
class FocusTakenMeanwhile {
public:
    FocusTakenMeanwhile() : previous_(QApplication::focusWidget()) {
        stand_.setWindowTitle(QStringLiteral("scripted dialog"));
        stand_.setFocusPolicy(Qt::StrongFocus);
        stand_.resize(10, 10);
        stand_.show();
        stand_.activateWindow();
        stand_.setFocus(Qt::ActiveWindowFocusReason);
        // Delivers the pending focus events now, before the answer is handed out.
        QCoreApplication::processEvents();
    }
    ~FocusTakenMeanwhile() {
        stand_.hide();
        if (previous_) {
            previous_->activateWindow();
            previous_->setFocus(Qt::ActiveWindowFocusReason);
        }
        QCoreApplication::processEvents();
    }
    FocusTakenMeanwhile(const FocusTakenMeanwhile&) = delete;
    FocusTakenMeanwhile& operator=(const FocusTakenMeanwhile&) = delete;

private:
    // Becomes null if the widget is destroyed meanwhile, and the focus is then not given back.
    QPointer<QWidget> previous_;
    QWidget stand_;
};

Answer AskScripted(const Request& request) {
    ScriptState& state = State();
    // Recorded before the checks, so a request that fails still shows up in Requests.
    state.requests.push_back(request);
    if (state.answers.empty())
        throw Exception(QStringLiteral("No scripted answer for %1").arg(Describe(request)));
    const ScriptedAnswer next = state.answers.front();
    // On a mismatch the answer stays in the queue: a colour request meeting a font answer throws,
    // and the font answer is still next.
    if (next.kind != request.kind)
        throw Exception(QStringLiteral("The next scripted answer is for a %1 dialog, not for %2")
                            .arg(KindName(next.kind), Describe(request)));
    state.answers.pop_front();
    return next.answer;
}

// The extension of a file type with one pattern ("Rule tables (*.tsv)" gives "tsv"), else
// the dialog's default one.
QString SuffixOfFilter(const QString& filter, const QString& defaultExt) {
    // Matches just one plain pattern at the end of the text. "Images (*.png *.jpg)" and "All files
    // (*.*)" don't match and give defaultExt.
    static const QRegularExpression single(QStringLiteral(R"(\(\*\.(\w+)\)$)"));
    const QRegularExpressionMatch match = single.match(filter);
    return match.hasMatch() ? match.captured(1) : defaultExt;
}

Answer AskFile(const Request& request) {
    const TOpenOptions options = request.options;
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir);
    dialog.setNameFilters(request.filters);
    // filterIndex counts from 1; 0 or a number past the list leaves the dialog's own choice.
    if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
        dialog.selectNameFilter(request.filters[request.filterIndex - 1]);
    // A name typed without extension takes the one of the file type chosen, as on Windows.
    dialog.setDefaultSuffix(SuffixOfFilter(dialog.selectedNameFilter(), request.defaultExt));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(SuffixOfFilter(filter, request.defaultExt));
    });
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (request.kind == Kind::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The Qt option is the reverse of the flag: it switches the overwrite question off.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.testFlag(ofOverwritePrompt));
    } else {
        // Multiple selection takes precedence, and in Qt that mode accepts existing files only,
        // whether or not ofFileMustExist is set.
        dialog.setFileMode(options.testFlag(ofAllowMultiSelect) ? QFileDialog::ExistingFiles
                           : options.testFlag(ofFileMustExist)  ? QFileDialog::ExistingFile
                                                                : QFileDialog::AnyFile);
    }
    dialog.setOption(QFileDialog::DontResolveSymlinks, options.testFlag(ofNoDereferenceLinks));
    if (options.testFlag(ofForceShowHidden))
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    Answer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    if (answer.accepted) {
        answer.files = dialog.selectedFiles();
        // Back to counting from 1; a filter not in the list gives -1 + 1, so 0.
        answer.filterIndex = int(request.filters.indexOf(dialog.selectedNameFilter())) + 1;
    }
    return answer;
}

void CheckOnScreen(const Request& request) {
    // Off-screen, nobody could close a modal dialog and the program would wait for ever.
    if (QGuiApplication::platformName() == u"offscreen")
        throw Exception(
            QStringLiteral("Cannot show %1 off-screen; script its answer").arg(Describe(request)));
}

Answer AskReal(const Request& request) {
    CheckOnScreen(request);
    QWidget* parent = QApplication::activeWindow();
    Answer answer;
    switch (request.kind) {
    case Kind::OpenFile:
    case Kind::SaveFile: return AskFile(request);
    case Kind::Folder:
        answer.text = QFileDialog::getExistingDirectory(parent, request.title, request.initialDir);
        // Qt reports a cancelled folder dialog as an empty path.
        answer.accepted = !answer.text.isEmpty();
        return answer;
    case Kind::Font:
        answer.font = QFontDialog::getFont(&answer.accepted, request.font, parent, request.title);
        return answer;
    case Kind::Color: {
        const QColor color = QColorDialog::getColor(ToQColor(request.color), parent, request.title);
        // A cancelled colour dialog gives an invalid colour; the answer then carries the requested
        // one.
        answer.accepted = color.isValid();
        answer.color = answer.accepted ? FromQColor(color) : request.color;
        return answer;
    }
    case Kind::Message: {
        QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
        answer.button = QMessageBox::StandardButton(box.exec());
        // Any button counts as accepted, Cancel and No included, so callers must look at the
        // button itself.
        answer.accepted = answer.button != QMessageBox::NoButton;
        return answer;
    }
    case Kind::Input:
        answer.text = QInputDialog::getText(parent, request.title, request.text, QLineEdit::Normal,
                                            request.value, &answer.accepted);
        return answer;
    // Forms are shown by ShowModal below; a form request that arrives here gets the answer as
    // constructed.
    case Kind::Form: break;
    }
    return answer;
}

}  // namespace

Answer Answer::Files(QStringList files, int filterIndex) {
    Answer answer;
    answer.accepted = true;
    answer.files = std::move(files);
    answer.filterIndex = filterIndex;
    return answer;
}

Answer Answer::Text(QString text) {
    Answer answer;
    answer.accepted = true;
    answer.text = std::move(text);
    return answer;
}

Answer Answer::Button(QMessageBox::StandardButton button) {
    Answer answer;
    answer.accepted = true;
    answer.button = button;
    return answer;
}

Answer Answer::Chosen(TColor color) {
    Answer answer;
    answer.accepted = true;
    answer.color = color;
    return answer;
}

Answer Answer::Chosen(QFont font) {
    Answer answer;
    answer.accepted = true;
    answer.font = std::move(font);
    return answer;
}

Answer Answer::Modal(int modalResult) {
    Answer answer;
    answer.accepted = true;
    answer.modalResult = modalResult;
    return answer;
}

// The function gets the form while it is shown and has to bring about the modal result itself, by
// setting it or working the form's controls; otherwise ShowModal returns 0.
Answer Answer::Acting(std::function<void(TForm& form)> act) {
    Answer answer;
    answer.accepted = true;
    answer.act = std::move(act);
    return answer;
}

// The scripted path shows the form without a nested event loop: it lets the answer act or set the
// result, hides the form and reads the result.
int ShowModal(TForm& form) {
    Request request;
    request.kind = Kind::Form;
    request.title = form.Caption();
    request.form = &form;
    if (!State().active) {
        CheckOnScreen(request);
        return form.ShowModal();
    }
    const Answer answer = AskScripted(request);
    // Clears the result of an earlier showing, which could otherwise be returned again.
    form.SetModalResult(0);
    form.setWindowModality(Qt::ApplicationModal);
    form.Show();
    // As a modal window would be: the active one, which its keyboard shortcuts need.
    form.activateWindow();
    QCoreApplication::processEvents();
    if (answer.act)
        answer.act(form);
    else
        form.SetModalResult(answer.modalResult);
    form.Hide();
    form.setWindowModality(Qt::NonModal);
    return form.ModalResult();
}

Answer Ask(const Request& request) {
    // Comes before the script, so messages handled by a presenter are neither recorded nor matched
    // with scripted answers.
    if (request.kind == Kind::Message && State().presenter)
        return State().presenter(request);
    if (!State().active)
        return AskReal(request);
    // Lives until the answer has been taken, and gives the focus back even when AskScripted
    // throws.
    const FocusTakenMeanwhile dialog;
    return AskScripted(request);
}

void SetMessagePresenter(MessagePresenter presenter) {
    State().presenter = std::move(presenter);
}

void Script(Kind kind, Answer answer) {
    State().active = true;
    State().answers.push_back({kind, std::move(answer)});
}

const std::vector<Request>& Requests() {
    return State().requests;
}

// Zero at the end of a test shows that all scripted answers were asked for.
int PendingAnswers() {
    return int(State().answers.size());
}

// Leaves scripting on with an empty queue, so the next dialog throws unless an answer is scripted
// first. The presenter is kept.
void ResetScript() {
    State().active = true;
    State().answers.clear();
    State().requests.clear();
}

void EndScript() {
    // Must come first, because ResetScript switches scripting on.
    ResetScript();
    State().active = false;
}

}  // namespace DialogSeam
