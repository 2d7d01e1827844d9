// Test helpers for the board's keys: a press fixture that also strokes keys, with the cursor.
#pragma once

#include <string>
#include <vector>

#include "PressSupport.h"
#include "ui/board/BoardKeys.h"

namespace tallix::test {

class KeyTest : public PressTest {
  protected:
    KeyboardState keys;
    bool handled = false;

    void Key(BoardKey key, bool control = false) {
        KeyStroke stroke;
        stroke.key = key;
        stroke.control = control;
        handled = HandleBoardKey(parts, window, keys, stroke);
    }
    void Digit(int digit) {
        KeyStroke stroke;
        stroke.key = BoardKey::Digit;
        stroke.digit = digit;
        handled = HandleBoardKey(parts, window, keys, stroke);
    }
    // Types every character of text: digits, '/' and '\n' (Enter).
    void Type(const std::string& text) {
        for (const char c : text) {
            if (c == '/') {
                Key(BoardKey::Slash);
            } else if (c == '\n') {
                Key(BoardKey::Enter);
            } else {
                Digit(c - '0');
            }
        }
    }
    void CursorTo(int x, int y) {
        keys.cursor.x = x;
        keys.cursor.y = y;
    }
    // What the keys asked of the window; a key captures nothing.
    void ExpectKeyLog(const std::vector<std::string>& expected) { EXPECT_EQ(window.log, expected); }
    void ExpectCursor(int x, int y) {
        EXPECT_EQ(keys.cursor.x, x);
        EXPECT_EQ(keys.cursor.y, y);
    }
};

}  // namespace tallix::test
