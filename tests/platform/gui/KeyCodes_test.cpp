/*
 * Checks how Qt keys, modifiers and mouse buttons are turned into virtual-key codes, typed
 * characters and shift states. The first two tests run tables of inputs with expected results, and
 * the third compares single calls. A failing table row prints its Qt key in hex, which identifies
 * the row. The tests share no state, so they can run in any order.
 */
#include "platform/gui/KeyCodes.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

TEST(KeyCodeFromQt, MapsQtKeysToVirtualKeys) {
    const struct {
        int qt;
        Qt::KeyboardModifiers modifiers;
        // Zero means that the key has no virtual-key code: Key_Plus gives VK_ADD with
        // KeypadModifier but 0 without it. Key_Less with Shift gives the same code as Key_Comma,
        // because the result names the key pressed and not the shifted character.
        int vk;
    } cases[] = {
        {Qt::Key_Backspace, {}, VK_BACK},
        {Qt::Key_Tab, {}, VK_TAB},
        {Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        {Qt::Key_Return, {}, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_Escape, {}, VK_ESCAPE},
        {Qt::Key_Space, {}, VK_SPACE},
        {Qt::Key_PageUp, {}, VK_PRIOR},
        {Qt::Key_PageDown, {}, VK_NEXT},
        {Qt::Key_End, {}, VK_END},
        {Qt::Key_Home, {}, VK_HOME},
        {Qt::Key_Left, {}, VK_LEFT},
        {Qt::Key_Up, {}, VK_UP},
        {Qt::Key_Right, {}, VK_RIGHT},
        {Qt::Key_Down, {}, VK_DOWN},
        {Qt::Key_Insert, {}, VK_INSERT},
        {Qt::Key_Delete, {}, VK_DELETE},
        {Qt::Key_F1, {}, VK_F1},
        {Qt::Key_F4, {}, VK_F4},
        {Qt::Key_F12, {}, VK_F12},
        {Qt::Key_A, {}, 'A'},
        {Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        {Qt::Key_0, {}, '0'},
        {Qt::Key_7, Qt::KeypadModifier, VK_NUMPAD0 + 7},
        {Qt::Key_Plus, Qt::KeypadModifier, VK_ADD},
        {Qt::Key_Shift, Qt::ShiftModifier, VK_SHIFT},
        {Qt::Key_Control, Qt::ControlModifier, VK_CONTROL},
        {Qt::Key_Alt, Qt::AltModifier, VK_MENU},
        {Qt::Key_Comma, {}, VK_OEM_COMMA},
        {Qt::Key_Less, Qt::ShiftModifier, VK_OEM_COMMA},
        {Qt::Key_Period, Qt::ControlModifier, VK_OEM_PERIOD},
        {Qt::Key_Period, Qt::KeypadModifier, VK_DECIMAL},
        {Qt::Key_Plus, {}, 0},
        {Qt::Key_Eacute, {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeFromQt(c.qt, c.modifiers), c.vk) << std::hex << c.qt;
        // The overload that takes the whole event must agree with the one that takes key and
        // modifiers.
        const QKeyEvent event(QEvent::KeyPress, c.qt, c.modifiers);
        EXPECT_EQ(KeyCodeFromQt(event), c.vk) << std::hex << c.qt;
    }
}

TEST(KeyCharFromQt, GivesTheCharacterAKeyPressTypes) {
    const struct {
        int qt;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // A null QChar means that no character is typed, as for Key_Left. Key_Delete gives null
        // although its event carries the text 0x7F, while Ctrl+Backspace gives 0x7F although its
        // event carries none. Ctrl+C gives 3, as C is the third letter.
        QChar expected;
    } cases[] = {
        {Qt::Key_A, {}, "a", u'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", u'A'},
        {Qt::Key_C, Qt::ControlModifier, "", QChar(3)},
        {Qt::Key_Return, {}, "", QChar(13)},
        {Qt::Key_Return, Qt::ControlModifier, "", QChar(10)},
        {Qt::Key_Backspace, Qt::ControlModifier, "", QChar(0x7F)},
        {Qt::Key_Escape, {}, "\x1b", QChar(27)},
        {Qt::Key_Backspace, {}, "", QChar(8)},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", QChar(9)},
        {Qt::Key_Left, {}, "", QChar()},
        {Qt::Key_Delete, {}, "\x7f", QChar()},
        {Qt::Key_Eacute, {}, QString(QChar(0xE9)), QChar(0xE9)},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qt, c.modifiers, c.text);
        EXPECT_EQ(KeyCharFromQt(event), c.expected) << std::hex << c.qt;
    }
}

TEST(ShiftStateFromQt, CombinesModifiersAndButtons) {
    EXPECT_EQ(ShiftStateFromQt(Qt::NoModifier), TShiftState());
    EXPECT_EQ(ShiftStateFromQt(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
              ssShift | ssCtrl | ssAlt);
    // The mouse buttons are an optional second argument and join the modifiers in one set.
    EXPECT_EQ(ShiftStateFromQt(Qt::ControlModifier, Qt::LeftButton | Qt::MiddleButton),
              ssCtrl | ssLeft | ssMiddle);
    EXPECT_EQ(ShiftStateFromQt(Qt::NoModifier, Qt::RightButton), TShiftState(ssRight));
}

}  // namespace
