#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"

class QLineEdit;

// What one-line and multi-line edits share: text, read-only state, selection and OnChange,
// which fires on every change of the text, typed or set.
class TCustomEdit : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
public:
    TCustomEdit(TComponent* owner, QWidget* widget);

    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool value) = 0;
    // Positions count from 0, as characters of Text.
    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
    virtual void Select(int start, int length) = 0;
    void SetSelStart(int value) { Select(value, 0); }
    void SetSelLength(int value) { Select(SelStart(), value); }
    QString SelText() const { return Text().mid(SelStart(), SelLength()); }
    void SelectAll() { Select(0, int(Text().size())); }
    void Clear() { SetText(QString()); }

    TNotifyEvent OnChange;

protected:
    virtual void Change();
};

// A one-line edit.
class TEdit : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE SetPasswordChar)
    Q_PROPERTY(StdCtrls::TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(QString TextHint READ TextHint WRITE SetTextHint)
public:
    explicit TEdit(TComponent* owner);

    QString Text() const override;
    void SetText(const QString& text) override;
    bool ReadOnly() const override;
    void SetReadOnly(bool value) override;
    int SelStart() const override;
    int SelLength() const override;
    void Select(int start, int length) override;

    // 0: no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    // Empty, or the one character shown in place of each typed one.
    const QString& PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(const QString& value);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);
    QString TextHint() const;
    void SetTextHint(const QString& value);

private:
    QLineEdit* LineEdit() const;
    QString Cased(const QString& text) const;

    int maxLength_ = 0;
    QString passwordChar_;
    TEditCharCase charCase_ = ecNormal;
};
