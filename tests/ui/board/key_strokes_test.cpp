// Which Qt keys are board keys, with which modifiers.
#include <gtest/gtest.h>

#include "ui/board/KeyStrokes.h"

namespace tallix::test {
namespace {

// Non-digit keys expect digit 0, and control is true only where Ctrl is held; Shift and Keypad
// pass through on the cursor and editing keys, and Backtab folds into Tab.
TEST(KeyStrokes, MapQtKeysToBoardKeys) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        BoardKey expected;
        int digit;
        bool control;
    } cases[] = {
        {Qt::Key_Left, none, BoardKey::Left, 0, false},
        {Qt::Key_Right, Qt::ControlModifier, BoardKey::Right, 0, true},
        {Qt::Key_Up, Qt::ShiftModifier, BoardKey::Up, 0, false},
        {Qt::Key_Down, Qt::KeypadModifier, BoardKey::Down, 0, false},
        {Qt::Key_Home, Qt::ControlModifier, BoardKey::Home, 0, true},
        {Qt::Key_End, none, BoardKey::End, 0, false},
        {Qt::Key_0, none, BoardKey::Digit, 0, false},
        {Qt::Key_7, Qt::KeypadModifier, BoardKey::Digit, 7, false},
        {Qt::Key_9, none, BoardKey::Digit, 9, false},
        {Qt::Key_Delete, none, BoardKey::Delete, 0, false},
        {Qt::Key_Backspace, none, BoardKey::Backspace, 0, false},
        {Qt::Key_Space, none, BoardKey::Space, 0, false},
        {Qt::Key_Tab, none, BoardKey::Tab, 0, false},
        {Qt::Key_Backtab, Qt::ShiftModifier, BoardKey::Tab, 0, false},
        {Qt::Key_Return, none, BoardKey::Enter, 0, false},
        {Qt::Key_Enter, Qt::KeypadModifier, BoardKey::Enter, 0, false},
        {Qt::Key_Slash, Qt::KeypadModifier, BoardKey::Slash, 0, false},
        {Qt::Key_Escape, none, BoardKey::Escape, 0, false},
    };
    for (const auto& c : cases) {
        // The two-argument call leaves the scan code and layout flag at whatever StrokeOf takes
        // when they are omitted.
        const std::optional<KeyStroke> stroke = StrokeOf(c.key, c.modifiers);
        // ASSERT stops this case before the stroke is dereferenced when no key came back.
        ASSERT_TRUE(stroke.has_value()) << c.key;
        EXPECT_EQ(stroke->key, c.expected) << c.key;
        EXPECT_EQ(stroke->digit, c.digit) << c.key;
        EXPECT_EQ(stroke->control, c.control) << c.key;
    }
}

// Shift with a digit key is a pencil mark, whatever the layout made of it: Key_1..9, else the
// scan code of the main row or the keypad, else the shifted symbols of the layout.
TEST(KeyStrokes, ShiftWithADigitKeyIsAMark) {
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // Shift on the keypad can turn digits into navigation keys such as End or PageUp; the scan
    // code in those rows is what recovers the digit.
    const Qt::KeyboardModifiers keypad = Qt::ShiftModifier | Qt::KeypadModifier;
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        // Selects the layout whose shifted symbols differ, e.g. Ampersand is 6 with it and 7
        // without.
        bool japanese;
        int digit;
    } cases[] = {
        {Qt::Key_Exclam, shift, 0, false, 1},      {Qt::Key_At, shift, 0, false, 2},
        {Qt::Key_QuoteDbl, shift, 0, true, 2},     {Qt::Key_NumberSign, shift, 0, true, 3},
        {Qt::Key_Dollar, shift, 0, false, 4},      {Qt::Key_Percent, shift, 0, true, 5},
        {Qt::Key_AsciiCircum, shift, 0, false, 6}, {Qt::Key_Ampersand, shift, 0, true, 6},
        {Qt::Key_Ampersand, shift, 0, false, 7},   {Qt::Key_Apostrophe, shift, 0, true, 7},
        {Qt::Key_Asterisk, shift, 0, false, 8},    {Qt::Key_ParenLeft, shift, 0, true, 8},
        {Qt::Key_ParenLeft, shift, 0, false, 9},   {Qt::Key_ParenRight, shift, 0, true, 9},
        {Qt::Key_3, keypad, 0, false, 3},          {Qt::Key_End, keypad, 87, false, 1},
        {Qt::Key_PageUp, keypad, 81, false, 9},    {Qt::Key_Ampersand, shift, 16, true, 7},
        {Qt::Key_ParenLeft, shift, 17, false, 8},
    };
    // The last two rows show the scan code winning over the symbol: Ampersand with 16 on the
    // flagged layout gives 7, not 6, and ParenLeft with 17 gives 8, not 9.
    for (const auto& c : cases) {
        const std::optional<KeyStroke> stroke =
            StrokeOf(c.key, c.modifiers, c.scanCode, c.japanese);
        ASSERT_TRUE(stroke.has_value()) << c.key;
        EXPECT_EQ(stroke->key, BoardKey::Mark) << c.key;
        EXPECT_EQ(stroke->digit, c.digit) << c.key << " " << c.scanCode;
    }
    // Not digits: the arrows with Shift still move; M switches the digit bar.
    EXPECT_EQ(StrokeOf(Qt::Key_Up, shift, 111)->key, BoardKey::Up);
    // Zero is no mark digit, so the shifted zero yields no stroke at all.
    EXPECT_FALSE(StrokeOf(Qt::Key_ParenRight, shift).has_value());  // Shift+0 on a US layout
    // Plain M is accepted, but Shift+M is refused in the next test.
    EXPECT_EQ(StrokeOf(Qt::Key_M, Qt::NoModifier)->key, BoardKey::MarkSwitch);
}

// The window's shortcuts and the menus keep their keys: Ctrl goes with the cursor keys only, Alt
// with none.
TEST(KeyStrokes, LeaveOtherKeysToTheWindow) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_1, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::AltModifier},
        {Qt::Key_Left, Qt::AltModifier},
        {Qt::Key_F6, Qt::NoModifier},
        {Qt::Key_A, Qt::NoModifier},
        {Qt::Key_PageDown, Qt::NoModifier},
        {Qt::Key_Exclam, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::Key_Space, Qt::MetaModifier},
        {Qt::Key_M, Qt::ShiftModifier},
    };
    // Every case must come back empty, leaving the key to the window: Ctrl+1 and Ctrl+Delete are
    // refused even though Ctrl+Right is accepted, and Shift with Ctrl turns a mark symbol away
    // too.
    for (const auto& c : cases) {
        EXPECT_FALSE(StrokeOf(c.key, c.modifiers).has_value()) << c.key;
    }
}

}  // namespace
}  // namespace tallix::test
