#pragma once

#include "grid/vStringGridEdTypes.h"
#include "platform/grid/GridTypes.h"
#include "platform/grid/TInplaceEdit.h"

#include "platform/core/DateTime.h"

#include <QPointer>
#include <memory>

class TBitmap;
class TCanvas;
class TPopupListbox;
class TvPopupMonthCalendar;
class TvRichEdit;
class TvStringGridEd;
class TWinControl;

// The editor of the editable grid. It takes the editor style of the cell it edits: a button at
// its right edge (ellipsis, drop-down arrow), a pick list or a month calendar below the cell,
// date shortcuts and separators for date cells, pasted text cleaned by the cell's data type,
// arrow keys that leave the cell, and the rich-text or application-supplied editor laid over
// the cell in its place. The grid sees every typed character first.
class TvStringGridEdInplaceEdit : public TInplaceEdit {
    Q_OBJECT
    // ---- Construction, the style of the cell being edited, focus (vStringGridEdInplaceEdit.cpp)
public:
    explicit TvStringGridEdInplaceEdit(TvStringGridEd* grid);
    ~TvStringGridEdInplaceEdit() override;

    TvStringGridEd* OwnerGrid() const { return FOwnerGrid; }
    TvStringGridEdEditStyle EditStyle() const { return FEditStyle; }
    void SetEditStyle(TvStringGridEdEditStyle Value);
    TvStringGridEdDataType DataType() const { return FDataType; }
    const QString& NumFormat() const { return FNumFormat; }
    // Loads the grid's current cell and takes its style, format and data type.
    void UpdateContents() override;

protected:
    // List-only styles always allow the pick to be written; otherwise the grid decides.
    bool EditCanModify() override;
    // Lays out the text rectangle beside the button, centred vertically.
    void BoundsChanged() override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnsurePickList();
    void UpdateTextRect();
    // The window the editor is in: when it moves or goes, the pop-ups close.
    void WatchWindow();
    void ClosePopups();
    void CancelPopupsOnPressElsewhere(QObject* watched, QEvent* event);

    // ---- Pop-ups (vStringGridEdInplaceEdit_dropdown.cpp)
public:
    // Opens the pick list or the calendar of the style; nothing when it is open already.
    void DropDown();
    // Closes the open pop-up; Accept writes the picked value to the cell, HideList false keeps
    // a check list open after a pick.
    void CloseUp(bool Accept, bool HideList);
    // The pick list, created on first need; null before.
    TPopupListbox* PickList() const { return FPickList; }
    TvPopupMonthCalendar* PopupCalendar() const { return FPopupCalendar; }
    bool ListVisible() const { return FListVisible; }
    bool CalendarVisible() const;

private:
    void DropDownList();
    void DropDownCalendar();
    // The pop-up opens below the editor, or above it when it would pass the screen's bottom.
    QPoint PopupPosition(QSize size) const;
    void CloseUpList(bool Accept, bool HideList);
    void CloseUpCalendar(bool Accept);
    // The value picked from the list as the cell stores it; false when nothing is to be written.
    bool PickedValue(int index, QString& value);
    void WritePickedValue(const QString& value, bool HideList);
    void DateSelected();
    // What the editor's text says as a date, for the calendar to open on.
    TDateTime EditorDateTime() const;

    // ---- The button and the mouse (vStringGridEdInplaceEdit_button.cpp)
public:
    // In editor coordinates; empty for styles without one.
    TRect ButtonRect() const;
    bool ButtonPressed() const { return FPressed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintButton(TCanvas& canvas);
    void PaintEllipsisButton(TCanvas& canvas);
    void SetPressed(bool value);
    void TrackButton(QPoint pos);
    void StopTracking();
    void DoEllipsisClicked();

    // ---- Keys, date shortcuts and pasting (vStringGridEdInplaceEdit_keys.cpp)
protected:
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    // Pastes the clipboard's text cleaned by the cell's data type.
    void Paste() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Enter, Escape and Alt+Up/Down for an open pop-up; true when the key was used.
    bool DoDropDownKeys(int& Key, TShiftState Shift);
    // "*", "T", "E", "S" and the date separators; true when the key was used.
    bool DoDateShortcut(QChar& Key);
    bool LeavesCellAt(int Key) const;
    void ShowDateValue(TDateTime value);

    // ---- The application's own editor laid over the cell (vStringGridEdInplaceEdit_editors.cpp)
public:
    // sgbCustomEditor: the grid's CustomEditorCreate supplies the control; the grid's
    // CustomEditorEvent may take over each step.
    virtual TWinControl* CreateCustomEditor();
    virtual void SetCustomEditorValue(const QString& Text);
    virtual QString GetCustomEditorValue();
    virtual void ShowCustomEditor(const TRect& Rect);
    // Hides it, writing its value to the cell it edits when Accept.
    virtual void HideCustomEditor(bool Accept);
    bool CustomEditorVisible() const { return FCustomEditorVisible; }
    TWinControl* CustomEditor() const { return FCustomEditor; }

private:
    // Escape and Ctrl+Enter in the rich-text or the application's editor; true when the key was used.
    bool OverlayEditorKey(QObject* watched, QEvent* event);

    // ---- The rich-text editor laid over the cell (vStringGridEdInplaceEdit_richtext.cpp)
public:
    // sgbRichText: the rich-text editor shows the cell's rich text in Rect and takes the focus.
    virtual void ShowRichEditor(const TRect& Rect);
    // Hides it, writing its text to the cell when Accept.
    virtual void HideRichEditor(bool Accept);
    bool RichEditorVisible() const { return FRichEditorVisible; }
    // The rich-text editor, made on first need; null before.
    TvRichEdit* RichEditor() const { return FRichEditor; }

private:
    TvRichEdit& EnsureRichEditor();
    // The confirm and cancel commands of its menu.
    void RichEditorMenuClick(QObject* Sender);

    // ---- State
private:
    TvStringGridEd* FOwnerGrid;
    std::unique_ptr<TCanvas> FCanvas;
    QPointer<QWidget> FWatchedWindow;
    int FEllipsisBtnWidth = 0;
    int FActBtnWidth = 0;
    TvStringGridEdEditStyle FEditStyle = sgbEllipsis;
    bool FListVisible = false;
    bool FRichEditorVisible = false;
    bool FCustomEditorVisible = false;
    bool FTracking = false;
    bool FPressed = false;
    bool FMouseInControl = false;
    // The mouse pressed on the button was dragged into the pick list, which now follows it.
    bool FListTracking = false;
    TvStringGridEdDataType FDataType = sgdText;
    QString FNumFormat;
    TDateTime FOrigDateTime = 0;
    TPopupListbox* FPickList = nullptr;
    TvPopupMonthCalendar* FPopupCalendar = nullptr;
    TvRichEdit* FRichEditor = nullptr;
    TWinControl* FCustomEditor = nullptr;
    TGridCoord FCustomEditCoord{-1, -1};
    QWidget* FActiveList = nullptr;
};
