// The editor's state and its one owner: the puzzle, the analysis, the view state and the
// session. Every puzzle that takes the board's place, whoever brought it (open, the command line,
// import, paste, the generator, the new-puzzle command, a size command), comes through
// ReplacePuzzle, which resets what its source requires, forgets what could be redone and brings
// the caption, the scroll sizes and the window up to date.
#pragma once

#include <memory>

#include "model/board/Puzzle.h"
#include "model/play/ViewState.h"
#include "solver/analyser/Analysis.h"
#include "ui/app/Session.h"
#include "ui/board/EditorParts.h"
#include "ui/common/PuzzleOwner.h"

namespace tallix {

class BoardView;
class MainWindow;

class EditorState : public PuzzleOwner {
  public:
    EditorState();
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;

    // The window and the view that show the state; replacements need both.
    void Attach(MainWindow& window, BoardView& view);

    // The parts handed to the board view and the tools.
    EditorParts parts() {
        return {*puzzle_, analysis_, viewState_, session_.redo, session_.nonConsecutive};
    }
    Puzzle& state() { return *puzzle_; }
    Analysis& analysis() { return analysis_; }
    ViewState& viewState() { return viewState_; }
    Session& session() { return session_; }

    // PuzzleOwner.
    const Puzzle& puzzle() const override { return *puzzle_; }
    void ReplacePuzzle(const Puzzle& next, const PuzzleOrigin& origin) override;
    void KeepPuzzleAfterUnreadableFile(const std::string& reason) override;
    void PuzzleSaved(const QString& path) override;

  private:
    void ShowCaption();

    std::unique_ptr<Puzzle> puzzle_;  // large: on the heap
    Analysis analysis_;
    ViewState viewState_;
    Session session_;
    MainWindow* window_ = nullptr;
    BoardView* view_ = nullptr;
};

}  // namespace tallix
