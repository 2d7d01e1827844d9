// The sprite sheet (res/sprites.bmp): its size, its fixed 16-colour palette and every rectangle
// that painting copies out of it. The generator in tools/ draws the sheet from the same numbers.
#pragma once

#include <cstdint>

#include "draw/Rect.h"
#include "model/board/Puzzle.h"

namespace tallix::sheet {

constexpr int kWidth = 333;
constexpr int kHeight = 302;
constexpr const char* kResourcePath = ":/res/sprites.bmp";

// Palette indices, in the order the file stores them.
enum Colour : int {
    kBlack = 0,
    kMaroon,
    kGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGrey,
    kRed,
    kLime,
    kYellow,
    kBlue,
    kFuchsia,
    kAqua,
    kWhite,
    kColourCount
};

// 0xAARRGGBB, one per palette index.
constexpr std::uint32_t kPalette[kColourCount] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// A rectangle with no area: "no picture", copying it draws nothing.
inline Rect NoPicture() {
    return {};
}
inline bool IsPicture(const Rect& r) {
    return r.width() > 0 && r.height() > 0;
}
// True when the whole rectangle lies on the sheet.
inline bool OnSheet(const Rect& r) {
    return IsPicture(r) && r.left >= 0 && r.top >= 0 && r.right <= kWidth && r.bottom <= kHeight;
}

// --- Digit bar and digits ------------------------------------------------------------------
// Nine 24-pixel cells with black lines at x 0, 24 and y 0, 24, ..., 216.
inline Rect DigitBar() {
    return RectAt(0, 0, 25, 217);
}
// The 23 x 23 interior of digit-bar cell d: green digit on white.
inline Rect Digit(int d) {
    return d >= 1 && d <= 9 ? RectAt(1, 1 + 24 * (d - 1), 23, 23) : NoPicture();
}
// Black top and left line, then red digit d on aqua.
inline Rect SelectedDigit(int d) {
    return d >= 1 && d <= 9 ? RectAt(24, 24 * (d - 1), 24, 24) : NoPicture();
}

// --- Board cells ---------------------------------------------------------------------------
// Black with a white diagonal at (i, i), i = 1..22.
inline Rect BlackCell() {
    return RectAt(0, 216, 23, 23);
}
inline Rect WhiteCell() {
    return RectAt(2, 245, 23, 23);
}

// --- Sum bar -------------------------------------------------------------------------------
constexpr int kSumBarLeft = 48;
constexpr int kSelectedSumLeft = 108;  // the same grid again, red on aqua
constexpr int kSumCell = 20;
constexpr int kMinSum = 3;
constexpr int kMaxSum = 45;
inline Rect SumBar() {
    return RectAt(kSumBarLeft, 0, 61, 301);
}
// Top-left of the cell of n in a bar drawn at (left, 0): three columns of fifteen, 1 and 2 absent.
inline Rect SumCellIn(int left, int n) {
    if (n < kMinSum || n > kMaxSum) {
        return NoPicture();
    }
    const int column = (n - 1) / 15;
    const int row = (n - 1) % 15;
    return RectAt(left + kSumCell * column, kSumCell * row, kSumCell, kSumCell);
}
inline Rect SumBarCell(int n) {
    return SumCellIn(kSumBarLeft, n);
}
inline Rect SelectedSum(int n) {
    return SumCellIn(kSelectedSumLeft, n);
}

// --- Clue numbers: 11 x 11, white on black, in two yellow-framed columns --------------------
constexpr int kClueSize = 11;
constexpr int kClueColumnLeft[2] = {169, 181};
constexpr int kClueFramePitch = 12;
constexpr int kFirstClueOfSecondColumn = 25;
// Where the sprite of n would sit; for values without a number this may be an empty frame
// (46..49) or off the sheet (below 3, 50 and above). See ClueNumber.
inline Rect ClueNumberSlot(int n) {
    if (n < kFirstClueOfSecondColumn) {
        return RectAt(kClueColumnLeft[0], 12 * n - 35, kClueSize, kClueSize);
    }
    return RectAt(kClueColumnLeft[1], 12 * n - 299, kClueSize, kClueSize);
}
// The sprite for clue n: numbers 3..45, the empty black frames for 46..49, nothing otherwise.
inline Rect ClueNumber(int n) {
    const Rect slot = ClueNumberSlot(n);
    return n >= kMinSum && OnSheet(slot) ? slot : NoPicture();
}

// --- Buttons, mode labels, title -----------------------------------------------------------
constexpr int kButtonLeft = 198;
constexpr int kButtonWidth = 101;
constexpr int kButtonHeight = 35;
enum Button : int {
    kToAnswerMode = 0,    // 解答モードへ
    kToCreationMode = 1,  // 作成モードへ
    kBackToStart = 2,     // 最初に戻る
    kClearAll = 3,        // 全クリア
    kUndoOne = 4,         // 1つ戻る
    kAutoSolve = 5,       // 自動解答
    kButtonCount
};
inline Rect ButtonPicture(int button) {
    return button >= 0 && button < kButtonCount
               ? RectAt(kButtonLeft, kButtonHeight * button, kButtonWidth, kButtonHeight)
               : NoPicture();
}
// The switch and action buttons of each mode; a value outside the four has none.
inline Rect SwitchButton(Mode mode) {
    constexpr int kByMode[4] = {kToAnswerMode, kToCreationMode, kBackToStart, kBackToStart};
    const int index = static_cast<int>(mode);
    return index >= 0 && index <= 3 ? ButtonPicture(kByMode[index]) : NoPicture();
}
inline Rect ActionButton(Mode mode) {
    constexpr int kByMode[4] = {kClearAll, kAutoSolve, kUndoOne, kClearAll};
    const int index = static_cast<int>(mode);
    return index >= 0 && index <= 3 ? ButtonPicture(kByMode[index]) : NoPicture();
}
inline Rect CreationModeLabel() {
    return RectAt(198, 211, 101, 22);
}
inline Rect AnswerModeLabel() {
    return RectAt(198, 234, 101, 22);
}
inline Rect ModeLabel(Mode mode) {
    return mode == Mode::Creation ? CreationModeLabel() : AnswerModeLabel();
}
inline Rect TitleBanner() {
    return RectAt(198, 257, 117, 21);
}

// --- Candidate marks: a small red k in slot k of a 3 x 3 arrangement on white --------------
constexpr int kMarksLeft = 302;
inline Rect CandidateMark(int k) {
    return k >= 1 && k <= 9 ? RectAt(kMarksLeft, 1 + 24 * (k - 1), 23, 23) : NoPicture();
}
// The 5 x 7 slot of digit k inside a 23 x 23 cell.
inline Rect CandidateSlot(int k) {
    const int column = (k - 1) % 3;
    const int row = (k - 1) / 3;
    return RectAt(1 + 8 * column, 8 * row, 5, 7);
}

}  // namespace tallix::sheet
