// Where every screen element sits on the view's canvas, in logical pixels. Painting draws these
// rectangles and interaction hit-tests and invalidates them, so both use this one place.
// W and H are the board's size in pixels: width * 24 and height * 24.
#pragma once

#include "draw/Rect.h"

namespace tallix::layout {

constexpr int kCellPitch = 24;
constexpr int kBoardOrigin = 50;   // the board's top-left grid line is at (50, 50)
constexpr int kCanvasWidth = 1024; // the whole canvas that is ever painted
constexpr int kCanvasHeight = 1000;

inline int BoardPixelWidth(int width) { return width * kCellPitch; }
inline int BoardPixelHeight(int height) { return height * kCellPitch; }

// A strict hit test: a point on the rectangle's edge is outside.
inline bool StrictlyInside(const Rect& area, int x, int y) {
    return area.left < x && x < area.right && area.top < y && y < area.bottom;
}

// --- Board ---------------------------------------------------------------------------------
// Cell (c, r) including the grid lines it shares with its neighbours: 25 pixels square.
inline Rect CellRect(int c, int r) {
    return {50 + 24 * c, 50 + 24 * r, 75 + 24 * c, 75 + 24 * r};
}
// The 23 x 23 interior of cell (c, r).
inline Rect CellInterior(int c, int r) { return RectAt(51 + 24 * c, 51 + 24 * r, 23, 23); }
// Presses strictly inside this area hit the board.
inline Rect BoardHitArea(int W, int H) { return {50, 50, W + 50, H + 50}; }

// --- Sum bar (creation mode): 3 columns x 15 rows of 20-pixel cells -------------------------
inline Rect SumBar(int W) { return RectAt(W + 82, 20, 61, 301); }
inline Rect SumBarHitArea(int W) { return {W + 82, 20, W + 142, 320}; }
// The bar cell of number n (1..45): column (n-1)/15, row (n-1)%15.
inline Rect SumBarCell(int W, int n) {
    const int c = (n - 1) / 15;
    const int r = (n - 1) % 15;
    return {W + 82 + 20 * c, 20 + 20 * r, W + 102 + 20 * c, 40 + 20 * r};
}
// The number whose bar cell holds (x, y), a point strictly inside SumBarHitArea(W).
inline int SumBarNumberAt(int W, int x, int y) {
    return 15 * ((x - W - 82) / 20) + (y - 20) / 20 + 1;
}

// --- Digit bar (answer modes): nine 24-pixel cells -----------------------------------------
inline Rect DigitBar(int W) { return RectAt(W + 82, 50, 25, 217); }
inline Rect DigitBarHitArea(int W) { return {W + 82, 50, W + 107, 266}; }
// Digit d's cell (1..9), 25 wide so that it covers the bar's right line.
inline Rect DigitBarCell(int W, int d) { return {W + 82, 24 * d + 26, W + 107, 24 * d + 50}; }
// The digit whose bar cell holds a point at height y strictly inside DigitBarHitArea.
inline int DigitBarDigitAt(int y) { return (y - 50) / 24 + 1; }

// The switch under the digit bar between entering and pencil marks (answer modes only, on the
// teal the sum bar covers in creation mode).
inline Rect DigitBarSwitch(int W) { return RectAt(W + 82, 280, 25, 25); }
inline Rect DigitBarSwitchHitArea(int W) { return {W + 82, 280, W + 107, 305}; }

// --- Buttons and labels --------------------------------------------------------------------
inline Rect ModeLabel(int W) { return RectAt(W + 182, 60, 101, 22); }
inline Rect ActionButton(int W) { return RectAt(W + 182, 140, 101, 35); }
inline Rect SwitchButton(int W) { return RectAt(W + 182, 210, 101, 35); }
inline Rect ActionButtonHitArea(int W) { return {W + 182, 140, W + 282, 175}; }
inline Rect SwitchButtonHitArea(int W) { return {W + 182, 210, W + 282, 245}; }
// Both buttons, repainted together when their captions change with the mode.
inline Rect ButtonColumn(int W) { return {W + 182, 140, W + 282, 276}; }
inline Rect TitleBanner() { return RectAt(10, 5, 117, 21); }

// --- Board details ---------------------------------------------------------------------------
// The clue corners of black cell (c, r): across clue upper right, down clue lower left, 11 x 11.
inline Rect AcrossClueCorner(int c, int r) { return RectAt(63 + 24 * c, 51 + 24 * r, 11, 11); }
inline Rect DownClueCorner(int c, int r) { return RectAt(51 + 24 * c, 63 + 24 * r, 11, 11); }
// The rectangle whose inscribed ellipse marks a contradiction: kind 0 the white cell, 1 the
// across clue, 2 the down clue of cell (c, r). Any other kind has no circle (an empty rectangle).
inline Rect ErrorCircle(int kind, int c, int r) {
    switch (kind) {
        case 0:
            return CellRect(c, r);
        case 1:
            return {60 + 24 * c, 50 + 24 * r, 75 + 24 * c, 65 + 24 * r};
        case 2:
            return {50 + 24 * c, 60 + 24 * r, 65 + 24 * c, 75 + 24 * r};
        default:
            return {};
    }
}

struct Point {
    int x = 0;
    int y = 0;
};
constexpr Point kNonConsecutiveLabelAt{140, 13};
constexpr Point kMessageAt{30, 30};
constexpr Point kStarsAt{200, 30};
constexpr Point kMessageDigitAt{300, 30};
// Where the message line's texts stand: repainted when a press changes the status, and the
// place of the tooltip that explains a refused file.
inline Rect MessageLineArea() { return {kMessageAt.x - 1, kMessageAt.y - 1, 330, 50}; }

// --- Background panels, filled teal in this order -------------------------------------------
constexpr int kBackgroundPanelCount = 10;
inline Rect BackgroundPanel(int index, int W, int H) {
    const Rect panels[kBackgroundPanelCount] = {
        {0, 0, W + 82, 50},         {0, 0, 50, 1000},           {W + 283, 0, 1024, 1000},
        {W + 51, 0, W + 82, 1000},  {0, H + 51, W + 51, 1000},  {W + 182, 0, W + 283, 60},
        {W + 182, 82, W + 283, 140}, {W + 182, 176, W + 283, 210}, {W + 182, 246, W + 283, 1000},
        {W + 82, 0, W + 183, 1000},
    };
    return panels[index];
}

// --- Window and scroll extents -------------------------------------------------------------
struct Size {
    int width = 0;
    int height = 0;
};
// The scroll extent set by the view's initial update.
inline Size InitialScrollSize(int W, int H) {
    return {W + 320, H + 100 > 340 ? H + 100 : 340};
}
// The scroll extent set by the first paint after a board rebuild or a load.
inline Size RebuildScrollSize(int W, int H) {
    return {W + 300, H + 100 > 310 ? H + 100 : 310};
}
// The picture that `tallix-cli render` writes: the part of the canvas the view first shows.
inline Size RenderSize(int W, int H) { return InitialScrollSize(W, H); }
// The main window's outer size set by that same paint.
inline Size MainWindowOuterSize(int W, int H) {
    const int width = W + 320 < 640 ? W + 320 : 639;
    int height = H + 150;
    if (height < 390) {
        height = 390;
    } else if (height >= 480) {
        height = 479;
    }
    return {width, height};
}
// The main window's outer size on a screen whose available area is `available`. A board that
// fits the classic size keeps it exactly; a larger one gets the classic rule without its caps
// (so the whole canvas shows), as far as the screen has room, and never less than the classic
// size.
inline Size MainWindowOuterSizeOnScreen(int W, int H, Size available) {
    const Size classic = MainWindowOuterSize(W, H);
    const Size whole = {W + 320, H + 150 < 390 ? 390 : H + 150};
    const auto fit = [](int wanted, int room, int least) {
        const int bounded = wanted < room ? wanted : room;
        return bounded > least ? bounded : least;
    };
    return {fit(whole.width, available.width, classic.width),
            fit(whole.height, available.height, classic.height)};
}

}  // namespace tallix::layout
