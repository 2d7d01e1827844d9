// The colours of the screen, the printed page and the board images, defined once.
#pragma once

#include <QColor>

namespace tallix::palette {

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kTeal(0, 128, 128);         // the view's background
inline const QColor kLabelPink(255, 128, 128);  // the variant's label
inline const QColor kYellow(255, 255, 0);
inline const QColor kRed(255, 0, 0);     // the error circle, a wrong entry
inline const QColor kBlue(0, 0, 255);    // the hint's circles
inline const QColor kCyan(0, 255, 255);  // the hint's runs
inline const QColor kPencilBlue(0, 64, 255);
inline const QColor kDigitGreen(0, 128, 0);       // entered digits on paper and in images
inline const QColor kCursorMagenta(255, 0, 255);  // the cell cursor

}  // namespace tallix::palette
