#pragma once

#include "platform/gui/KeyCodes.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TComponent.h"
#include "platform/gui/TRect.h"

#include <QLineEdit>

class TFont;
class TStringGrid;

// The text editor a grid lays over its current cell: a frameless line edit, owned by the grid,
// that hands every change of its text to the grid's SetEditText. The grid creates it through
// its CreateEditor factory and moves it from cell to cell. Keys that navigate (Up, Down, the
// page keys, Tab with goTabs) go to the grid; Enter stores the text, Escape takes it back.
class TInplaceEdit : public QLineEdit, public TComponent {
    Q_OBJECT
public:
    explicit TInplaceEdit(TStringGrid* grid);
    ~TInplaceEdit() override;
    QObject* AsObject() override { return this; }

    TStringGrid* Grid() const { return grid_; }
    // Follows the grid's font until a derived editor sets its own.
    TFont* Font() const { return font_; }
    TColor Color() const { return color_; }
    void SetColor(TColor value);

    QString Text() const { return text(); }
    // As if typed: the grid stores it.
    void SetText(const QString& value);
    int SelStart() const;
    int SelLength() const { return selectionLength(); }
    void Select(int start, int length) { setSelection(start, length); }
    // The caret goes to the end, nothing selected.
    void Deselect();
    // Changed since it was loaded from its cell.
    bool Modified() const { return modified_; }

    // Lays the editor over Loc (grid coordinates) and shows it.
    void Move(const TRect& Loc);
    // Hides it, handing the focus back to the grid first.
    void Hide();
    bool Visible() const { return !isHidden(); }
    void SetFocus();
    void Invalidate() { update(); }

    // Loads the grid's current cell: edit text, mask and length limit; the text is selected.
    virtual void UpdateContents();

protected:
    // May the text be changed; the default is the grid's CanEditModify, which also rules what
    // is typed.
    virtual bool EditCanModify();
    // Pastes the clipboard's text (keys and the context menu).
    virtual void Paste();
    // The editor was placed; the default keeps the text a pixel from the top.
    virtual void BoundsChanged();
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyPress(QChar& Key);
    virtual void KeyUp(int& Key, TShiftState Shift);
    // The text changed other than by loading the cell.
    virtual void Change();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Keys that change the text without typing a character.
    static bool EditsWithoutCharacter(const QKeyEvent& event);

    TStringGrid* grid_;
    TFont* font_;
    TColor color_ = clWindow;
    bool loading_ = false;
    bool modified_ = false;
};
