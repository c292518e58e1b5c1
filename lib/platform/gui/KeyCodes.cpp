#include "platform/gui/KeyCodes.h"

#include <QKeyEvent>
#include <array>

namespace {

struct KeyPair {
    int qt;
    int vk;
};

// Several Qt keys may share a code, as Tab and Backtab do, but each Qt key stands here once. The
// array size has to grow with the list.
constexpr std::array<KeyPair, 32> kKeys = {{
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_PRINT},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Help, VK_HELP},
    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    // The comma and period keys, whatever Shift makes of them.
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD},
}};

// Keys that have their own code on the number pad only.
int KeypadCode(int qtKey) {
    // Key_5 gives 0x60 + 5 = 0x65.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VK_NUMPAD0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    // Either decimal separator counts, as it depends on the keyboard layout.
    case Qt::Key_Period:
    case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
    }
}

}  // namespace

int KeyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        // Keypad keys without a code of their own, such as Enter and the arrows, go on to the
        // general lookup.
        if (const int code = KeypadCode(qtKey))
            return code;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // the same character codes
    // F5 gives 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : kKeys) {
        if (pair.qt == qtKey)
            return pair.vk;
    }
    return 0;
}

int KeyCodeFromQt(const QKeyEvent& event) {
    return KeyCodeFromQt(event.key(), event.modifiers());
}

QChar KeyCharFromQt(const QKeyEvent& event) {
    // Shift and the keypad do not matter here, but Ctrl with Alt does not count, so characters
    // typed with that pair still come from the event's text.
    const bool ctrlOnly =
        (event.modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Backspace: return QChar(ctrlOnly ? 0x7F : 0x08);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QChar(0x09);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(ctrlOnly ? 0x0A : 0x0D);
    case Qt::Key_Escape: return QChar(0x1B);
    default: break;
    }
    // Ctrl+C gives 0x43 - 0x41 + 1 = 3.
    if (ctrlOnly && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return QChar(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    // Control characters not handled above count as typing nothing.
    if (text.isEmpty() || text[0].category() == QChar::Other_Control)
        return QChar();
    return text[0];
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState state;
    if (modifiers.testFlag(Qt::ShiftModifier))
        state |= ssShift;
    if (modifiers.testFlag(Qt::AltModifier))
        state |= ssAlt;
    if (modifiers.testFlag(Qt::ControlModifier))
        state |= ssCtrl;
    if (buttons.testFlag(Qt::LeftButton))
        state |= ssLeft;
    if (buttons.testFlag(Qt::RightButton))
        state |= ssRight;
    if (buttons.testFlag(Qt::MiddleButton))
        state |= ssMiddle;
    return state;
}
