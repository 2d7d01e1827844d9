// Turns a dialog template into Qt widgets on a dialog.
#pragma once

#include <QFont>
#include <QMap>
#include <QRect>

#include "ui/dialogs/DialogTemplates.h"

class QDialog;
class QWidget;

namespace tallix {

// One dialog unit in pixels for the templates' font (9 points): a quarter of the font's average
// character width (7 pixels) across and an eighth of its height (12 pixels) down. The picture
// controls of the rules dialog confirm it: 98 by 98 pixels fill 56 by 65 units.
constexpr int kBaseUnitX = 7;
constexpr int kBaseUnitY = 12;

// Dialog units to pixels, rounded to the nearest pixel.
QRect DialogUnitsToPixels(int x, int y, int width, int height);

// The dialog font: the requested face first, then faces that this system has.
QFont DialogFont();

// Sets title, font and fixed client size, and creates the controls in template order (which is
// also the tab order). Returns the controls that have an id, by id.
QMap<ControlId, QWidget*> BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

}  // namespace tallix
