#pragma once

#include "platform/gui/ShortCuts.h"
#include "platform/gui/TComponent.h"
#include "platform/gui/TCursor.h"

class QAction;
class TFont;
class TMenuItem;
class TProgressBar;

// The active form when it is a normal or stay-on-top one, for dialogs to belong to; null
// stands for the application.
TComponent* GetOwnerForm();

// A menu item owned by owner, with automatic hot keys off.
TMenuItem* CreateMenuItem(TComponent* owner, const QString& caption, const QString& hint, QAction* action,
                          TNotifyEvent onClick, int imageIndex, int tag, TShortCut shortCut);
// The hint is the caption; no action, no image.
TMenuItem* CreateMenuItem(TComponent* owner, const QString& caption, TNotifyEvent onClick, int tag);
TMenuItem* CreateMenuItem(TComponent* owner, const QString& caption, TNotifyEvent onClick, TShortCut shortCut,
                          int tag);

// Sets the screen cursor and returns the one it replaced.
TCursor SetScreenCursor(TCursor cursor);
TCursor CursorHourGlass();
TCursor CursorDefault();

// Sets the bar's maximum and position; a new position is passed through Position + 1 so the
// bar shows it at once.
void SetProgress(TProgressBar* bar, int position, int max);

// Screen scaling from the design's 96 pixels per inch.
int ScaleToScreen(int value);
void SetDefaultFontHeight(TFont* font);
void ScaleFontHeight(TFont* font, int numerator, int denominator);
// The screen's pixels per inch in the units controls are laid out in.
int ScreenPixelsPerInch();
