// The editor's state and its one owner: the puzzle, the analysis, the view state and the
// session. Every puzzle that takes the board's place, whoever brought it (open, the command line,
// import, paste, the generator, the new-puzzle command, a size command), comes through
// ReplacePuzzle, which resets what its source requires, forgets what could be redone and brings
// the caption, the scroll sizes and the window up to date. It also knows whether the board holds
// work not yet saved (the caption's modified marker) and asks before such work is discarded.
#pragma once

#include <functional>
#include <memory>
#include <string>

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

    // The window and the view that show the state; replacements need both. Every paint of the
    // view brings the caption's modified marker up to date: every change of the board paints.
    void Attach(MainWindow& window, BoardView& view);
    // How the question's "save" saves: the file commands' save (in place when the puzzle has a
    // file); true when the puzzle was written.
    void SetSaver(std::function<bool()> save) { save_ = std::move(save); }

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
    bool IsModified() const override;
    QString puzzleFile() const override { return session_.puzzlePath; }
    bool MayDiscard() override;
    void ReplacePuzzle(const Puzzle& next, const PuzzleOrigin& origin) override;
    void KeepPuzzleAfterUnreadableFile(const std::string& reason) override;
    void PuzzleSaved(const QString& path, bool inPlace) override;

    // Sets the caption's modified marker from the board as it is now.
    void ShowModified();

  private:
    void ShowCaption();
    // What is on the board now is what nothing would lose.
    void TakeAsUnmodified();

    std::unique_ptr<Puzzle> puzzle_;  // large: on the heap
    Analysis analysis_;
    ViewState viewState_;
    Session session_;
    std::string unmodifiedWork_;  // WorkBytes of the puzzle last opened, saved or replaced
    std::function<bool()> save_;
    MainWindow* window_ = nullptr;
    BoardView* view_ = nullptr;
};

}  // namespace tallix
