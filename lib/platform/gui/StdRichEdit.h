#pragma once

#include "platform/gui/ControlTypes.h"
#include "platform/gui/StdMemo.h"

class QTextEdit;

// The toolkit's rich edit: a memo whose text keeps character and paragraph formatting. The
// formats it is read from and written to belong to the library built on it.
class TCustomRichEdit : public TCustomMemo {
    Q_OBJECT
    Q_PROPERTY(bool PlainText READ PlainText WRITE SetPlainText)
    Q_PROPERTY(Controls::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
public:
    explicit TCustomRichEdit(TComponent* owner);

    // Plain text in the document's default format, whatever stood under the caret before; no
    // step to undo.
    void SetText(const QString& text) override;

    // Pasting takes only text.
    bool PlainText() const { return plainText_; }
    void SetPlainText(bool value);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle value);

    bool CanUndo() const;
    void Undo();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void ClearSelection();

    QTextEdit* Editor() const;

private:
    bool plainText_ = false;
    TFormBorderStyle borderStyle_ = bsSingle;
};
