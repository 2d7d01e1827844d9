// The generator's dialog of the tool menu: board size (as the size dialog takes it) and the
// difficulty wanted; the non-consecutive switch is the menu's. The puzzle is made off the
// user-interface thread, with the progress dialog and its cancel button after half a second.
#pragma once

#include <QDialog>
#include <cstdint>

#include "model/board/Puzzle.h"
#include "ui/board/EditorParts.h"

class QComboBox;
class QSpinBox;

namespace tallix {

class GeneratorDialog : public QDialog {
    Q_OBJECT
  public:
    GeneratorDialog(int boardWidth, int boardHeight, QWidget* parent);

    int boardWidth() const;
    int boardHeight() const;
    int stars() const;  // 1..5, or 0 for any

    QSpinBox* widthField() const { return width_; }
    QSpinBox* heightField() const { return height_; }
    QComboBox* targetField() const { return target_; }

    // The generator's seed; a new one each time the dialog opens, fixed by tests.
    std::uint64_t seed = 0;

  private:
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QComboBox* target_ = nullptr;
};

// Asks for the size and difficulty, makes the puzzle under the session's variant and puts it
// into the editor in answer-start mode, as a load does (the board and the window are rebuilt at
// the next paint), with a fresh analysis and view and nothing to redo. Returns true when the
// editor's state changed; a cancelled dialog or generation leaves it as it was.
bool GeneratePuzzleFromDialog(EditorParts& parts, QWidget* parent);

}  // namespace tallix
