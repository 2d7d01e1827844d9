// The colours the painters use beyond the sprite sheet's own: one place for each, so that the
// view, its marks, the pencil marks, the board image and the printed page agree.
#pragma once

#include <QColor>

namespace tallix::palette {

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);            // the contradiction circle, a wrong entry
inline const QColor kBlue(0, 0, 255);           // the hint's circle
inline const QColor kCyan(0, 255, 255);         // a clue or cell the hint's sentence names
inline const QColor kYellow(255, 255, 0);       // the message line's text
inline const QColor kTeal(0, 128, 128);         // the window's background
inline const QColor kLabelPink(255, 128, 128);  // the variant label
inline const QColor kPencilBlue(0, 64, 255);    // the player's pencil marks
inline const QColor kPrintedDigit(0, 128, 0);   // the digits of the printed page and the image

}  // namespace tallix::palette
