// libFuzzer target for a player's actions. The first bytes draw a small board (black cells and
// clues as they come), the rest is a sequence of actions as the buttons and keys make them:
// entries, erases, mark toggles, cleared cells, fills, the switch and the action button (which
// runs the analyser in answer start), creation edits, undo, redo (answer steps and board steps
// alike), the reset and Ctrl+N. After each action:
//   - in answer start and answering, only empty white cells hold marks (nonzero flags);
//   - in creation mode no empty white cell holds a flag, and in auto-solved mode every flag is
//     the analyser's as it left them: nothing but the analyser writes the flags there (a board
//     step undone or redone brings back a board with its own analysis);
//   - when undo takes a step back, redo puts the same file bytes back.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "model/board/Puzzle.h"
#include "model/board/RunWalk.h"
#include "model/files/SumFile.h"
#include "model/play/AnswerActions.h"
#include "model/play/AnswerHistory.h"
#include "model/play/BoardOperations.h"
#include "model/play/BoardUndo.h"
#include "model/play/CreationEdits.h"
#include "model/play/ModeButtons.h"
#include "model/play/PencilMarks.h"
#include "solver/analyser/AutoSolve.h"

namespace {

using namespace tallix;
using fuzz::Bytes;
using fuzz::Require;

// A board of 5..7 x 5..7 (the border counted) in answer start: each inner cell white three
// times in four, and every black cell followed by white cells a clue of 3..45.
void DrawBoard(Puzzle& puzzle, Bytes& bytes) {
    puzzle.width = static_cast<std::int8_t>(5 + bytes.Next() % 3);
    puzzle.height = static_cast<std::int8_t>(5 + bytes.Next() % 3);
    ClearBoard(puzzle);
    for (int x = 1; x < puzzle.width; ++x) {
        for (int y = 1; y < puzzle.height; ++y) {
            if (bytes.Next() % 4 == 0) {
                puzzle.cell(x, y).setContent(kBlack);
            }
        }
    }
    for (int x = 0; x < puzzle.width; ++x) {
        for (int y = 0; y < puzzle.height; ++y) {
            Cell& cell = puzzle.cell(x, y);
            if (!cell.isBlack()) {
                continue;
            }
            if (x + 1 < puzzle.width && !puzzle.cell(x + 1, y).isBlack()) {
                cell.setAcrossClue(static_cast<std::int8_t>(3 + bytes.Next() % 43));
            }
            if (y + 1 < puzzle.height && !puzzle.cell(x, y + 1).isBlack()) {
                cell.setDownClue(static_cast<std::int8_t>(3 + bytes.Next() % 43));
            }
        }
    }
    puzzle.mode = Mode::AnswerStart;
    puzzle.historyCount = 0;
    puzzle.selectedNumber = 1;
}

using Flags = std::array<std::int8_t, kGridColumns * kGridRows * 9>;

Flags FlagsOf(const Puzzle& puzzle) {
    Flags flags{};
    for (int x = 0; x < kGridColumns; ++x) {
        for (int y = 0; y < kGridRows; ++y) {
            const Cell& cell = puzzle.grid[x][y];
            for (int d = 1; d <= 9; ++d) {
                flags[(x * kGridRows + y) * 9 + d - 1] = cell.isBlack() ? 0 : cell.excluded(d);
            }
        }
    }
    return flags;
}

void CheckMarksOnlyWhereTheyBelong(const Puzzle& puzzle) {
    for (int x = 1; x < BoardColumns(puzzle); ++x) {
        for (int y = 1; y < BoardRows(puzzle); ++y) {
            const Cell& cell = puzzle.cell(x, y);
            if (cell.isBlack()) {
                continue;
            }
            const bool marked = PencilMarksOf(cell) != 0;
            if (HoldsPencilMarks(puzzle.mode)) {
                Require(!marked || cell.isEmptyWhite());
            } else if (puzzle.mode == Mode::Creation) {
                Require(!marked || !cell.isEmptyWhite());
            }
        }
    }
}

// Undo, then redo, on a copy: the bytes come back (the status aside, which both set to none).
void CheckUndoThenRedo(const Puzzle& puzzle, const RedoRecord& redo) {
    auto copy = std::make_unique<Puzzle>(puzzle);
    RedoRecord copyRedo = redo;
    if (!UndoLastAction(*copy, copyRedo)) {
        return;
    }
    Require(RedoLastAction(*copy, copyRedo));
    copy->status = puzzle.status;
    Require(SumFileBytes(*copy) == SumFileBytes(puzzle));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    auto puzzle = std::make_unique<Puzzle>();
    DrawBoard(*puzzle, bytes);
    RedoRecord redo;
    Analysis analysis;
    Flags analysersFlags{};
    for (int step = 0; step < 200 && !bytes.Empty(); ++step) {
        const std::uint8_t action = bytes.Next();
        const int x = 1 + bytes.Next() % (puzzle->width - 1);
        const int y = 1 + bytes.Next() % (puzzle->height - 1);
        const int digit = 1 + bytes.Next() % 9;
        const Mode modeBefore = puzzle->mode;
        const Flags flagsBefore = FlagsOf(*puzzle);
        bool flagsMayChange = false;  // the analyser, a cleared board, a change of mode
        switch (action % 14) {
            case 0:
            case 1:
                if (puzzle->mode != Mode::Creation) {
                    puzzle->selectedNumber = static_cast<std::int8_t>(digit);  // the digit bar
                }
                EnterDigit(*puzzle, redo, x, y);
                break;
            case 2:
                EraseDigit(*puzzle, redo, x, y);
                break;
            case 3:
            case 4:
                TogglePencilMark(*puzzle, redo, x, y, digit);
                break;
            case 5:
                ClearPencilMarks(*puzzle, redo, x, y);
                break;
            case 6:
                FillPencilMarks(*puzzle, redo);
                break;
            case 7:
                SwitchMode(*puzzle, redo);
                flagsMayChange = true;
                break;
            case 8:
                switch (ActionButtonAction(puzzle->mode)) {
                    case ButtonAction::Analyse:
                        RecordBoardStep(*puzzle, redo);  // as the button does
                        AnalyseAsAutoSolveButton(*puzzle, analysis);
                        analysersFlags = FlagsOf(*puzzle);
                        flagsMayChange = true;
                        break;
                    case ButtonAction::UndoEntry:
                        UndoAnswerAction(*puzzle, redo);
                        break;
                    case ButtonAction::ClearBoard:
                        // Rarely: it leaves a board without clues.
                        if (digit == 9) {
                            ClearToCreation(*puzzle, redo);
                            flagsMayChange = true;
                        }
                        break;
                }
                break;
            case 9:
                if (digit % 2 == 0) {
                    UndoLastAction(*puzzle, redo);
                } else {
                    RedoLastAction(*puzzle, redo);
                }
                // A board step brings back a whole board, its mode and its flags.
                flagsMayChange = true;
                if (puzzle->mode == Mode::AutoSolved) {
                    analysersFlags = FlagsOf(*puzzle);
                }
                break;
            case 10:
                // The reset: the switch button while answering or after an auto-solve.
                if (puzzle->mode == Mode::Answering || puzzle->mode == Mode::AutoSolved) {
                    SwitchMode(*puzzle, redo);
                    flagsMayChange = true;
                }
                break;
            case 12:
            case 13:
                // A press or a key on a cell in creation mode; the sum bar's choice first.
                if (puzzle->mode == Mode::Creation) {
                    puzzle->selectedNumber = static_cast<std::int8_t>(digit * 5);
                    const std::optional<ClueSide> side =
                        digit % 3 == 0 ? std::nullopt
                                       : std::optional<ClueSide>(digit % 3 == 1 ? ClueSide::Across
                                                                                : ClueSide::Down);
                    if (action % 14 == 12) {
                        PutBlackOrClue(*puzzle, redo, x, y, side);
                    } else {
                        TakeClueOrBlack(*puzzle, redo, x, y, side);
                    }
                }
                break;
            default:
                DropRedo(redo);  // Ctrl+N: the board stays, and what can be undone on it
                break;
        }
        CheckMarksOnlyWhereTheyBelong(*puzzle);
        if (!flagsMayChange && (modeBefore == Mode::Creation || modeBefore == Mode::AutoSolved)) {
            Require(FlagsOf(*puzzle) == flagsBefore);
        }
        if (puzzle->mode == Mode::AutoSolved) {
            Require(FlagsOf(*puzzle) == analysersFlags);
        }
        CheckUndoThenRedo(*puzzle, redo);
    }
    return 0;
}
