#include "platform/gui/ShortCuts.h"

#include <array>

namespace {

struct KeyPair {
    int vk;
    Qt::Key qt;
};

// The keys whose virtual key differs from the Qt key; letters, digits and F-keys are computed.
constexpr std::array<KeyPair, 25> kKeys = {{
    {VK_BACK, Qt::Key_Backspace},    {VK_TAB, Qt::Key_Tab},       {VK_RETURN, Qt::Key_Return},
    {VK_ESCAPE, Qt::Key_Escape},     {VK_SPACE, Qt::Key_Space},   {VK_PRIOR, Qt::Key_PageUp},
    {VK_NEXT, Qt::Key_PageDown},     {VK_END, Qt::Key_End},       {VK_HOME, Qt::Key_Home},
    {VK_LEFT, Qt::Key_Left},         {VK_UP, Qt::Key_Up},         {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},         {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete},
    {VK_HELP, Qt::Key_Help},         {VK_APPS, Qt::Key_Menu},     {VK_PAUSE, Qt::Key_Pause},
    {VK_MULTIPLY, Qt::Key_Asterisk}, {VK_ADD, Qt::Key_Plus},      {VK_SUBTRACT, Qt::Key_Minus},
    {VK_DECIMAL, Qt::Key_Period},    {VK_DIVIDE, Qt::Key_Slash},  {VK_OEM_COMMA, Qt::Key_Comma},
    {VK_OEM_PERIOD, Qt::Key_Period},
}};

// Returns 0 for a key without a Qt counterpart. Modifiers are added to, not reset, so the caller
// passes in an empty set.
int QtKeyOf(int vk, Qt::KeyboardModifiers& modifiers) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    // Both ranges run without gaps, so the offset carries over: VK_F1 + 4 becomes Key_F5.
    if (vk >= VK_F1 && vk <= VK_F1 + 23)
        return Qt::Key_F1 + (vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        modifiers |= Qt::KeypadModifier;
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    }
    for (const KeyPair& pair : kKeys) {
        if (pair.vk == vk) {
            // The keypad flag keeps twins apart: VK_DECIMAL and VK_OEM_PERIOD both map to
            // Key_Period, but just the first is marked as keypad.
            if (vk >= VK_MULTIPLY && vk <= VK_DIVIDE)
                modifiers |= Qt::KeypadModifier;
            return pair.qt;
        }
    }
    return 0;
}

}  // namespace

TShortCut ShortCut(int key, TShiftState shift) {
    // The mask keeps a larger key code out of the modifier bits. 'S' with ssCtrl gives 0x53 |
    // 0x4000 = 0x4053.
    TShortCut result = key & 0xFF;
    if (shift.testFlag(ssShift))
        result |= scShift;
    if (shift.testFlag(ssCtrl))
        result |= scCtrl;
    if (shift.testFlag(ssAlt))
        result |= scAlt;
    return result;
}

QKeySequence ShortCutToKeySequence(TShortCut shortCut) {
    Qt::KeyboardModifiers modifiers;
    const int key = QtKeyOf(shortCut & 0xFF, modifiers);
    if (key == 0)
        return {};
    if (shortCut & scShift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

TShortCut KeySequenceToShortCut(const QKeySequence& sequence) {
    if (sequence.isEmpty())
        return scNone;
    const QKeyCombination combination = sequence[0];
    const int vk = KeyCodeFromQt(combination.key(), combination.keyboardModifiers());
    // A key no shortcut is written with, such as a modifier pressed alone, makes none.
    Qt::KeyboardModifiers unused;
    // Called as a test here; the modifiers it would add are thrown away.
    if (vk == 0 || QtKeyOf(vk, unused) == 0)
        return scNone;
    return ShortCut(vk, ShiftStateFromQt(combination.keyboardModifiers()));
}
