// The board as a picture of its own, for saving and copying: the cells, the clues and optionally
// the digits, drawn as the printed page draws them (black cells crossed by a white diagonal,
// white clue numbers in their corners), without the editor's buttons, bars and messages. Drawn
// with vectors at the size asked for, never scaled from the screen's sprites, so a PNG is crisp
// at any cell size and an SVG at any print size. It only reads the state.
#pragma once

#include <QByteArray>
#include <QSize>

#include "model/board/Puzzle.h"

class QPainter;

namespace tallix {

struct BoardImageOptions {
    int cellSize = 40;   // pixels per cell, clamped to kMinImageCell..kMaxImageCell
    bool digits = true;  // the digits the white cells hold
};

constexpr int kMinImageCell = 8;
constexpr int kMaxImageCell = 200;

// The picture's size in pixels: the board's cells and a thin margin that keeps the outer lines
// whole.
QSize BoardImageSize(const Puzzle& puzzle, const BoardImageOptions& options);

// Draws the picture with its top-left corner at the painter's origin.
void DrawBoardImage(const Puzzle& puzzle, QPainter& painter, const BoardImageOptions& options);

// The picture as PNG or SVG file bytes; empty on failure. Both need a QGuiApplication (fonts).
QByteArray BoardPng(const Puzzle& puzzle, const BoardImageOptions& options = {});
QByteArray BoardSvg(const Puzzle& puzzle, const BoardImageOptions& options = {});

}  // namespace tallix
