/*
 * Collects small helpers for forms, menus, cursors, progress bars and font sizes. They keep no
 * state of their own: the cursor helpers change the application-wide cursor, and the others work
 * on the objects passed in. The short menu and cursor helpers all pass through one full version
 * each.
 */
#include "foundation/gui/vtoolGui.h"

#include "platform/gui/MulDiv.h"
#include "platform/gui/ScreenCursor.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/StdProgressBar.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"

#include <QAction>
#include <QApplication>

TComponent* GetOwnerForm() {
    // The cast gives null both when no window is active and when the active one is not a TForm.
    auto* form = dynamic_cast<TForm*>(QApplication::activeWindow());
    if (form && (form->FormStyle() == fsNormal || form->FormStyle() == fsStayOnTop))
        return form;
    return nullptr;
}

TMenuItem* CreateMenuItem(TComponent* owner, const QString& caption, const QString& hint, QAction* action,
                          TNotifyEvent onClick, int imageIndex, int tag, TShortCut shortCut) {
    auto* item = new TMenuItem(owner);
    item->SetAutoHotkeys(maManual);
    item->SetCaption(caption);
    item->SetHint(hint);
    item->SetShortCut(shortCut);
    item->SetTag(tag);
    item->SetImageIndex(imageIndex);
    item->OnClick = std::move(onClick);
    // Choosing the item triggers the action in addition to OnClick; Qt drops the connection when
    // either object is destroyed.
    if (action)
        QObject::connect(item->Action(), &QAction::triggered, action, &QAction::trigger);
    return item;
}

TMenuItem* CreateMenuItem(TComponent* owner, const QString& caption, TNotifyEvent onClick, int tag) {
    // The caption doubles as the hint, and -1 is passed as the image index.
    return CreateMenuItem(owner, caption, caption, nullptr, std::move(onClick), -1, tag, scNone);
}

TMenuItem* CreateMenuItem(TComponent* owner, const QString& caption, TNotifyEvent onClick, TShortCut shortCut,
                          int tag) {
    return CreateMenuItem(owner, caption, caption, nullptr, std::move(onClick), -1, tag, shortCut);
}

// Returns the previous cursor, so the caller can restore it by passing that value back in.
TCursor SetScreenCursor(TCursor cursor) {
    const TCursor old = Screen::Cursor();
    Screen::SetCursor(cursor);
    return old;
}

TCursor CursorHourGlass() {
    return SetScreenCursor(crHourGlass);
}

TCursor CursorDefault() {
    return SetScreenCursor(crDefault);
}

void SetProgress(TProgressBar* bar, int position, int max) {
    if (bar->Max() != max)
        bar->SetMax(max);
    if (bar->Position() != position) {
        // Overshoots by one and steps back, so a move to 40 sets 41 and then 40.
        bar->SetPosition(position + 1);
        bar->SetPosition(position);
    }
}

// Qt's logical pixels are 96-dpi pixels already; Qt scales them for the device.
int ScreenPixelsPerInch() {
    return TFont::PixelsPerInch;
}

int ScaleToScreen(int value) {
    // Both factors are the same constant here, so the value comes back unchanged.
    return MulDiv(value, ScreenPixelsPerInch(), TFont::PixelsPerInch);
}

void SetDefaultFontHeight(TFont* font) {
    font->SetHeight(MulDiv(TFont::DefaultHeight, ScreenPixelsPerInch(), TFont::PixelsPerInch));
}

void ScaleFontHeight(TFont* font, int numerator, int denominator) {
    font->SetHeight(MulDiv(font->Height(), numerator, denominator));
}
