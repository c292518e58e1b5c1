/*
 * Builds and runs the library's modal boxes. A message box is made in three steps that share one
 * MessageBox record: NewMessageBox sets up window, buttons and picture, the caller adds paragraphs
 * that push y down, and RunMessageBox places the buttons below them and sizes the window. The
 * buttons must exist before the items are read, since an item may rename one, but they can be
 * placed only when the height of the text is known. Input boxes use the same window and modal run,
 * with a combo box or an edit below the prompt.
 */
#include "dialogs/vdlg.h"

#include "dialogs/vDlgForm.h"
#include "display/vHTMLLabel.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "foundation/gui/vtoolGui.h"
#include "platform/gui/DialogSeam.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdComboBox.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdImage.h"
#include "platform/gui/StdLabel.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <algorithm>
#include <memory>

namespace {

constexpr int ButtonHeight = 38;

struct TButtonDef {
    const char* caption;
    int glyph;
    TModalResult result;
    bool isDefault = false;
    bool isCancel = false;
};

// A number outside the range falls to the nearest set: -1 gives set 0 and 9 gives set 5. Sets 4
// and 5 start without captions, which ShowDlgMessage fills from its items.
const std::vector<TButtonDef>& ButtonSet(int set) {
    static const std::vector<TButtonDef> sets[] = {
        {{"&Ok", TvDlgForm::GlyphOk, mrOk, true, true}},
        {{"&Ok", TvDlgForm::GlyphOk, mrOk, true}, {"&Cancel", TvDlgForm::GlyphCancel, mrCancel, false, true}},
        {{"&Yes", TvDlgForm::GlyphOk, mrYes}, {"&No", TvDlgForm::GlyphNo, mrNo}},
        {{"&Yes", TvDlgForm::GlyphOk, mrYes},
         {"&No", TvDlgForm::GlyphNo, mrNo},
         {"&Cancel", TvDlgForm::GlyphCancel, mrCancel, false, true}},
        {{"", -1, mrYes}, {"", -1, mrNo}},
        {{"", -1, mrYes}, {"", -1, mrNo}, {"", -1, mrCancel, false, true}},
    };
    return sets[std::clamp(set, 0, 5)];
}

// Sets without a cancel button leave the window without a close box, so the user must answer.
bool HasCancel(const std::vector<TButtonDef>& defs) {
    return std::any_of(defs.begin(), defs.end(), [](const TButtonDef& def) { return def.isCancel; });
}

QString KindCaption(int kind) {
    switch (kind) {
    case 1: return QStringLiteral("Information");
    case 2: return QStringLiteral("Question");
    case 3: return QStringLiteral("Warning");
    case 4: return QStringLiteral("Error");
    default: return {};
    }
}

TImage* KindImage(const TvDlgForm& form, int kind) {
    switch (kind) {
    case 1: return form.imgI;
    case 2: return form.imgQ;
    case 3: return form.imgW;
    case 4: return form.imgE;
    default: return nullptr;
    }
}

int DesktopWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

// A dialog window of the library: owned by the active form, in the configured font.
std::unique_ptr<TvDlgForm> NewDialog(const QString& caption, int clientWidth) {
    auto form = std::make_unique<TvDlgForm>(GetOwnerForm());
    form->SetBorderStyle(bsDialog);
    form->SetCaption(caption);
    const TvDBToolCfg& cfg = VemoCompConfig().vDBToolCfg;
    form->Font()->SetName(cfg.vDlg_DefaultFont);
    form->Font()->SetSize(cfg.vDlg_DefaultSize);
    SetDefaultFontHeight(form->Font());
    form->SetClientWidth(clientWidth);
    return form;
}

// A label wider than the window widens it.
void FitWidthTo(TForm& form, const TControl& control) {
    if (control.Left() + control.Width() + 10 > form.ClientWidth())
        form.SetClientWidth(control.Left() + control.Width() + 10);
}

// The modal run, with the default cursor; the cursor before it comes back afterwards.
TModalResult RunModal(TForm& form) {
    const TCursor previous = CursorDefault();
    // The guard puts the earlier cursor back whichever way the modal run is left, an exception
    // included.
    const auto restore = qScopeGuard([previous] { SetScreenCursor(previous); });
    return DialogSeam::ShowModal(form);
}

}  // namespace

namespace {

// A message box of a kind with its buttons and picture, filled with paragraphs from (x, y) down.
struct MessageBox {
    std::unique_ptr<TvDlgForm> form;
    std::vector<TButton*> buttons;
    // Where the next paragraph starts; x stays fixed once the picture is placed, y grows with each
    // paragraph.
    int x = 10;
    int y = 10;
};

MessageBox NewMessageBox(int Kind, int ButtonSet) {
    MessageBox box;
    box.form = NewDialog(KindCaption(Kind), ScaleToScreen(400));
    // The parameter hides the function of the same name, hence the leading "::".
    const std::vector<TButtonDef>& defs = ::ButtonSet(ButtonSet);
    for (const TButtonDef& def : defs) {
        TButton* button =
            box.form->AddButton(QString::fromLatin1(def.caption), def.glyph, def.result, 0, 0, 100);
        button->SetDefault(def.isDefault);
        button->SetCancel(def.isCancel);
        box.buttons.push_back(button);
    }
    if (!HasCancel(defs))
        box.form->SetBorderIcons({});
    if (TImage* image = KindImage(*box.form, Kind)) {
        image->SetBounds(box.x, box.y, image->Picture()->Width(), image->Picture()->Height());
        image->SetVisible(true);
        box.x += image->Width() + 10;
        box.y += 8;
    }
    return box;
}

// The width a paragraph may take, right of the picture.
int ParagraphWidth(const MessageBox& box) {
    // In a window 400 wide with a 48 wide picture, x is 68 and 322 remain for the text, which ends
    // 10 short of the right edge.
    return box.form->ClientWidth() - box.x - 10;
}

// The paragraph just added: never wider than the screen, the box as wide as it is.
void PlaceParagraph(MessageBox& box, TControl& label) {
    // A label that does not wrap can outgrow the screen; it is made narrower first, so that
    // FitWidthTo does not widen the window for its full length. A window widened here also gives
    // later paragraphs more room.
    if (label.Width() > DesktopWidth())
        label.SetWidth(DesktopWidth() - box.x - 20);
    FitWidthTo(*box.form, label);
    box.y += label.Height() + 10;
}

TModalResult RunMessageBox(MessageBox& box, int ButtonSet) {
    // The lower bound keeps the buttons clear of the picture when the text is short: a 48 high
    // picture placed at 10 ends at 58.
    box.y = std::max(box.y + 10, ScaleToScreen(60));
    const int count = int(box.buttons.size());
    const int clientWidth = box.form->ClientWidth();
    // Buttons with given captions share the window's width, the others are 100 wide. In a window
    // 400 wide, the two buttons of set 4 get 175 each.
    const int width = ButtonSet >= 4 ? (clientWidth - 50) / count : 100;
    // The space left over is split into one gap more than there are buttons. For two buttons of
    // 100 in 400 the gap is (400 - 200 - 20) / 3 = 60, which puts them at 70 and 230 and leaves 70
    // on the right.
    for (int k = 1; k <= count; ++k)
        box.buttons[size_t(k - 1)]->SetBounds(
            (clientWidth - width * count - 20) / (count + 1) * k + width * (k - 1) + 10, box.y, width,
            ButtonHeight);
    box.form->SetClientHeight(box.y + ButtonHeight + 10);
    return RunModal(*box.form);
}

}  // namespace

TModalResult ShowDlgMessage(int Kind, int ButtonSet, const QVariantList& Items, bool WordWrap) {
    MessageBox box = NewMessageBox(Kind, ButtonSet);
    for (const QVariant& item : Items) {
        // Integers must be caught first, because toString would turn them into a paragraph of
        // digits. Of several, the last one stays.
        if (item.typeId() == QMetaType::Int || item.typeId() == QMetaType::LongLong) {
            box.form->SetHelpContext(item.toInt());
            continue;
        }
        const QString text = item.toString();
        if (text.startsWith(u"^C")) {
            box.form->SetCaption(text.mid(2).trimmed());
        } else if (text.size() >= 2 && text[0] == u'@' && text[1] >= u'1' && text[1] <= u'3') {
            const size_t index = size_t(text[1].unicode() - u'1');
            // In a set of two buttons "@3" names no button and is passed over.
            if (index < box.buttons.size())
                box.buttons[index]->SetCaption(
                    ApplyFormattingPrefixes(text.mid(2), *box.buttons[index]->Font()));
        } else {
            // The label starts empty so that the prefixes can set its font before the text goes
            // in.
            TvHTMLLabel* label = box.form->AddLabel(QString(), box.x, box.y, ParagraphWidth(box), WordWrap);
            label->SetCaption(ApplyFormattingPrefixes(text, *label->Font()));
            PlaceParagraph(box, *label);
        }
    }
    return RunMessageBox(box, ButtonSet);
}

// The program's texts are no markup: a name holding "<B>", "&" or a leading "^B" or "@1" shows as
// it is written.
TModalResult ShowDlgLines(int Kind, int ButtonSet, const QString& Text, const QString& Caption) {
    MessageBox box = NewMessageBox(Kind, ButtonSet);
    if (!Caption.isEmpty())
        box.form->SetCaption(Caption);
    // Blank lines stay as empty paragraphs, and an empty Text still gives one.
    for (const QString& paragraph : Text.split(u'\n'))
        PlaceParagraph(box, *box.form->AddPlainLabel(paragraph, box.x, box.y, ParagraphWidth(box), true));
    return RunMessageBox(box, ButtonSet);
}

TModalResult ShowDlgInformation(const QString& Text, bool WordWrap) {
    return ShowDlgMessage(1, 0, {Text}, WordWrap);
}

// Value is written only on Ok, so a cancelled box leaves the caller's text alone. An empty Items
// gives an edit even when UseList is set, and PasswordChar counts only there.
bool InputDlg(const QString& Caption, const QString& Prompt, QString& Value, bool UseList,
              const QStringList& Items, const QString& PasswordChar, int Width) {
    const auto form = NewDialog(Caption, ScaleToScreen(Width));
    TvHTMLLabel* prompt = form->AddLabel(Prompt, 10, 10, form->ClientWidth() - 20, true);
    FitWidthTo(*form, *prompt);
    const int controlTop = prompt->Top() + prompt->Height() + 10;
    TComboBox* combo = nullptr;
    TEdit* edit = nullptr;
    TWrappedControl* input = nullptr;
    if (!Items.isEmpty()) {
        combo = new TComboBox(form.get());
        combo->SetParent(form.get());
        combo->SetStyle(UseList ? csDropDownList : csDropDown);
        combo->SetDropDownCount(12);
        combo->Items()->SetStrings(Items);
        if (UseList) {
            // A proposal that is not among the items gives -1, so no item is selected.
            combo->SetItemIndex(int(Items.indexOf(Value)));
        } else {
            combo->SetText(Value);
            combo->SelectAll();
        }
        input = combo;
    } else {
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetPasswordChar(PasswordChar);
        edit->SetText(Value);
        edit->SelectAll();
        input = edit;
    }
    // 21 is used when the control reports no height of its own yet.
    input->SetBounds(10, controlTop, form->ClientWidth() - 20, input->Height() > 0 ? input->Height() : 21);
    const int buttonTop = input->Top() + input->Height() + 10;
    TButton* ok = form->AddButton(QStringLiteral("&Ok"), TvDlgForm::GlyphOk, mrOk, 10, buttonTop, 100);
    ok->SetDefault(true);
    TButton* cancel =
        form->AddButton(QStringLiteral("&Cancel"), TvDlgForm::GlyphCancel, mrCancel, 130, buttonTop, 100);
    cancel->SetCancel(true);
    form->SetClientHeight(buttonTop + ButtonHeight + 10);
    input->SetFocus();
    if (RunModal(*form) != mrOk)
        return false;
    Value = combo ? combo->Text() : edit->Text();
    return true;
}

bool InputDlgSimple(const QString& Caption, const QString& Prompt, QString& Value) {
    return InputDlg(Caption, Prompt, Value, false, {}, QString(), 350);
}
