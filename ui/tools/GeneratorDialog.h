// The generator's dialog of the tool menu: board size (as the size dialog takes it) and the
// difficulty wanted, or clues for the board's own black cells when it has some; the
// non-consecutive switch is the menu's. It opens with the session's last choices and shows what
// the last puzzle made was asked and came out as. The puzzle is made off the user-interface
// thread, with the progress dialog and its cancel button after half a second.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "model/board/Puzzle.h"
#include "ui/board/EditorParts.h"
#include "ui/tools/GeneratorChoices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace tallix {

class GeneratorDialog : public QDialog {
    Q_OBJECT
  public:
    // patternAvailable: the board has black cells to fill; patternFirst: the pattern fill's
    // menu item opened it.
    GeneratorDialog(const GeneratorChoices& last, int boardWidth, int boardHeight,
                    bool patternAvailable, bool patternFirst, QWidget* parent);

    int boardWidth() const;
    int boardHeight() const;
    int stars() const;  // 1..5, or 0 for any
    bool fillPattern() const;

    QSpinBox* widthField() const { return width_; }
    QSpinBox* heightField() const { return height_; }
    QComboBox* targetField() const { return target_; }
    QCheckBox* patternField() const { return pattern_; }
    QLabel* lastResultField() const { return lastResult_; }

    // The generator's seed; a new one each time the dialog opens, fixed by tests.
    std::uint64_t seed = 0;

  private:
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QComboBox* target_ = nullptr;
    QCheckBox* pattern_ = nullptr;
    QLabel* lastResult_ = nullptr;
};

// Asks for the size and difficulty (or the pattern fill) and makes the puzzle under the
// session's variant, in answer-start mode as a load leaves a puzzle. Returns the puzzle for the
// editor to take; none when the dialog or the generation was cancelled, or a pattern cannot be
// filled (a message says where and why). The choices are kept in `choices`.
std::unique_ptr<Puzzle> GeneratePuzzleFromDialog(const EditorParts& parts, QWidget* parent,
                                                 GeneratorChoices& choices, bool patternFirst);

}  // namespace tallix
