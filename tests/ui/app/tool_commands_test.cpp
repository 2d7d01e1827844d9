// The tool menu: the uniqueness check's outcomes, a file saved after it, the generator dialog,
// and the difficulty score after a solved auto-solve.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>

#include "AppTestSupport.h"
#include "draw/Layout.h"
#include "model/board/StatusText.h"
#include "model/files/SumFile.h"
#include "solver/counter/SolutionCounter.h"
#include "support/BoardText.h"
#include "ui/app/ToolCommands.h"
#include "ui/common/Command.h"
#include "ui/tools/GeneratorDialog.h"
#include "ui/tools/UniquenessCheck.h"

namespace tallix::test {
namespace {

// A 2 x 2 block in a 5 x 5 board, with the given across clues (rows 1, 2) and down clues
// (columns 1, 2).
void DrawBlock(Puzzle& state, int across1, int across2, int down1, int down2) {
    const auto clue = [](int down, int across) {
        return (down ? std::to_string(down) : "") + "\\" + (across ? std::to_string(across) : "");
    };
    DrawBoard(state,
              {"# " + clue(down1, 0) + " " + clue(down2, 0) + " # #", clue(0, across1) + " . . # #",
               clue(0, across2) + " . . # #", "# # # # #", "# # # # #"});
    state.mode = Mode::Creation;
}

// The file's bytes (but the paint stage, which the view's own paints move on) and what a check
// may set in the view.
bool SameBoard(const Puzzle& a, const ViewState& aView, Puzzle b, const ViewState& bView) {
    b.paintStage = a.paintStage;
    return SumFileBytes(a) == SumFileBytes(b) && aView.circleColumn == bView.circleColumn &&
           aView.circleRow == bView.circleRow && aView.circleKind == bView.circleKind &&
           aView.messageNumber == bView.messageNumber;
}

// Runs the check and returns the text of the message box it shows ("" for none).
QString RunCheck(RunningApp& running) {
    QString message;
    ModalAnswerer answerer({ReadMessageBox(message)});
    running.mainWindow().RouteCommand(Command::CheckUniqueness);
    QCoreApplication::processEvents();
    return message;
}

TEST(UniquenessCheck, TwoSolutionsShowTheFirstAndMarkWhereTheSecondDiffers) {
    auto running = StartApp();
    Puzzle& state = running->state();
    const ViewState& view = running->viewState();
    DrawBlock(state, 3, 3, 3, 3);  // 1 2 / 2 1 or 2 1 / 1 2
    EXPECT_EQ(RunCheck(*running), QString());

    EXPECT_EQ(state.mode, Mode::AutoSolved);
    EXPECT_EQ(state.status, Status::SecondSolution);
    EXPECT_EQ(view.circleColumn, 1);  // the first cell in board order already differs
    EXPECT_EQ(view.circleRow, 1);
    EXPECT_EQ(view.circleKind, 0);
    ASSERT_TRUE(state.cell(1, 1).holdsDigit());
    const int shown = state.cell(1, 1).digit();
    EXPECT_TRUE(shown == 1 || shown == 2);
    EXPECT_EQ(view.messageNumber, 3 - shown);
    // The whole first solution, as the analyser leaves a solved cell.
    EXPECT_EQ(state.cell(2, 1).digit(), 3 - shown);
    EXPECT_EQ(state.cell(1, 2).digit(), 3 - shown);
    EXPECT_EQ(state.cell(2, 2).digit(), shown);
    for (int d = 1; d <= 9; ++d) {
        EXPECT_EQ(state.cell(2, 2).excluded(d), 1) << d;
    }
    EXPECT_EQ(running->app->analysis().emptyCount, 0);
}

TEST(UniquenessCheck, OneSolutionOrNoneIsToldAndTheBoardStays) {
    struct Case {
        int across1, across2, down1, down2;
        const char* message;
    };
    const Case cases[] = {
        // 1 3 / 2 1: unique, and the analyser solves it without a trial.
        {4, 3, 3, 4, "この問題の解は一つだけです。\nこのプログラムで解けます。難易度＝★☆☆☆☆"},
        {3, 3, 3, 4, "この問題には解がありません。"},  // rows add to 6, columns to 7
    };
    for (const Case& c : cases) {
        auto running = StartApp();
        DrawBlock(running->state(), c.across1, c.across2, c.down1, c.down2);
        running->state().mode = Mode::AnswerStart;
        const auto before = std::make_unique<Puzzle>(running->state());
        const ViewState viewBefore = running->viewState();
        EXPECT_EQ(RunCheck(*running), QString::fromUtf8(c.message));
        EXPECT_TRUE(SameBoard(running->state(), running->viewState(), *before, viewBefore))
            << c.message;
    }
}

TEST(UniquenessCheck, ABoardThatIsNoPuzzleMarksTheFirstBadPlace) {
    auto running = StartApp();
    Puzzle& state = running->state();
    DrawBlock(state, 20, 3, 3, 3);  // no two digits make 20
    EXPECT_EQ(RunCheck(*running), QString());
    EXPECT_EQ(state.status, Status::Contradiction);
    EXPECT_EQ(running->viewState().circleColumn, 0);
    EXPECT_EQ(running->viewState().circleRow, 1);
    EXPECT_EQ(running->viewState().circleKind, kOnAcrossClue);
    EXPECT_EQ(state.mode, Mode::Creation);
    EXPECT_TRUE(state.cell(1, 1).isEmptyWhite());

    // The verdict speaks of the board before the author mends it: the next key that is not
    // only a move takes it away.
    QTest::keyClick(running->view().viewport(), Qt::Key_Right);
    EXPECT_EQ(state.status, Status::Contradiction);
    QTest::keyClick(running->view().viewport(), Qt::Key_Escape);
    EXPECT_EQ(state.status, Status::None);
}

TEST(UniquenessCheck, ALongCheckShowsProgressAndCancelLeavesEverythingAsItWas) {
    // A count that only ends when cancelled.
    auto running = StartApp();
    running->app->tools()->UseSolutionCounter([](const Puzzle&, const CountOptions& options) {
        while (!options.cancel->load()) {
            QThread::msleep(5);
        }
        SolutionCount count;
        count.cancelled = true;
        return count;
    });
    DrawBlock(running->state(), 3, 3, 3, 3);
    const auto before = std::make_unique<Puzzle>(running->state());
    const ViewState viewBefore = running->viewState();
    bool sawProgress = false;
    ModalAnswerer answerer({[&sawProgress](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->windowTitle(), QString::fromUtf8("簡易タリックス"));
        sawProgress = true;
        ClickLater(progress->findChild<QPushButton*>());
    }});
    running->mainWindow().RouteCommand(Command::CheckUniqueness);
    EXPECT_TRUE(sawProgress);
    EXPECT_TRUE(SameBoard(running->state(), running->viewState(), *before, viewBefore));
}

TEST(UniquenessCheck, AFileSavedAfterTheCheckLoadsWithoutAStalePlaceOrDigit) {
    QTemporaryDir folder;
    const QString path = folder.filePath("ambiguous.sum");
    auto running = StartApp();
    Puzzle& state = running->state();
    DrawBlock(state, 3, 3, 3, 3);
    RunCheck(*running);
    ASSERT_EQ(state.status, Status::SecondSolution);
    running->dialogs.paths = {path, path};
    running->mainWindow().RouteCommand(Command::SavePuzzleAs);

    // Loaded again in the same session: the status stays, the place and digit of the last
    // check (which the file does not carry) do not.
    running->mainWindow().RouteCommand(Command::OpenPuzzle);
    EXPECT_TRUE(running->dialogs.errors.empty());
    EXPECT_EQ(state.status, Status::SecondSolution);
    EXPECT_EQ(state.mode, Mode::AutoSolved);
    EXPECT_EQ(running->viewState().messageNumber, 0);
    EXPECT_EQ(running->viewState().circleColumn, 0);
    EXPECT_EQ(running->viewState().circleRow, 0);
    EXPECT_EQ(running->viewState().circleKind, 0);
    // Exactly what a freshly started program shows for it.
    auto fresh = StartApp({path});
    EXPECT_TRUE(SameBoard(fresh->state(), fresh->viewState(), state, running->viewState()));
}

// Answers the generator dialog with a size and a seed.
ModalAnswerer::Step FillGenerator(int width, int height, int starsRow, std::uint64_t seed) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<GeneratorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->widthField()->setValue(width);
        dialog->heightField()->setValue(height);
        dialog->targetField()->setCurrentIndex(starsRow);
        dialog->seed = seed;
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    };
}

TEST(GeneratorDialog, OpensAUniquePuzzleInAnswerStartAndResizesTheWindow) {
    std::string firstBytes;
    for (int run = 0; run < 2; ++run) {
        auto running = StartApp();
        const QSize before = running->mainWindow().frameGeometry().size();
        running->state().mode = Mode::Answering;
        ModalAnswerer answerer(
            {AnswerSaveChanges(QMessageBox::Discard), FillGenerator(8, 9, 1, 42)});
        running->mainWindow().RouteCommand(Command::GeneratePuzzle);
        EXPECT_TRUE(answerer.allDone());
        PaintAndSettle(*running);

        const Puzzle& state = running->state();
        EXPECT_EQ(state.mode, Mode::AnswerStart);
        EXPECT_EQ(state.width, 8);
        EXPECT_EQ(state.height, 9);
        EXPECT_EQ(state.status, Status::None);
        EXPECT_EQ(CountSolutions(state).count, 1);
        EXPECT_NE(running->mainWindow().frameGeometry().size(), before);
        EXPECT_EQ(running->mainWindow().puzzleTitle(), QStringLiteral("タリックス"));
        // The same seed gives the same puzzle.
        if (run == 0) {
            firstBytes = SumFileBytes(state);
        } else {
            EXPECT_EQ(SumFileBytes(state), firstBytes);
        }
    }
}

TEST(GeneratorDialog, CancelKeepsThePuzzleAndTheSwitchFollowsTheMenu) {
    auto running = StartApp();
    DrawBlock(running->state(), 4, 3, 3, 4);
    const auto before = std::make_unique<Puzzle>(running->state());
    const ViewState viewBefore = running->viewState();
    ModalAnswerer cancel(
        {AnswerSaveChanges(QMessageBox::Discard), [](QWidget* modal) { Reject(modal); }});
    running->mainWindow().RouteCommand(Command::GeneratePuzzle);
    EXPECT_TRUE(cancel.allDone());
    EXPECT_TRUE(SameBoard(running->state(), running->viewState(), *before, viewBefore));

    running->mainWindow().RouteCommand(Command::NonConsecutive);
    ModalAnswerer make({AnswerSaveChanges(QMessageBox::Discard), FillGenerator(7, 7, 0, 7)});
    running->mainWindow().RouteCommand(Command::GeneratePuzzle);
    const Puzzle& state = running->state();
    EXPECT_TRUE(running->session().nonConsecutive);
    ASSERT_EQ(state.width, 7);
    CountOptions options;
    options.nonConsecutive = true;
    EXPECT_EQ(CountSolutions(state, options).count, 1);  // unique under the non-consecutive rule
}

// The pattern fill keeps the author's black cells and clues; the dialog then opens with the
// choices left and what the last puzzle came out as; a pattern that cannot be filled is named
// and the board stays.
TEST(GeneratorDialog, FillsTheBoardsPatternAndKeepsTheLastChoices) {
    auto running = StartApp();
    DrawBoard(running->state(), {"# # # # # #", "# 4\\3 . . # #", "# . . . . #", "# . . . . #",
                                 "# # . . # #", "# # # # # #"});
    running->state().mode = Mode::Creation;
    bool offered = false;
    ModalAnswerer fill(
        {AnswerSaveChanges(QMessageBox::Discard), [&offered](QWidget* modal) {
             auto* dialog = qobject_cast<GeneratorDialog*>(modal);
             ASSERT_NE(dialog, nullptr);
             offered = dialog->patternField()->isChecked() && !dialog->widthField()->isEnabled();
             dialog->targetField()->setCurrentIndex(1);
             dialog->seed = 3;
             QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
         }});
    running->mainWindow().RouteCommand(Command::FillPattern);
    EXPECT_TRUE(fill.allDone());
    EXPECT_TRUE(offered);
    const Puzzle& state = running->state();
    EXPECT_EQ(state.mode, Mode::AnswerStart);
    ASSERT_EQ(state.width, 6);
    EXPECT_EQ(state.cell(1, 1).acrossClue(), 3);
    EXPECT_EQ(state.cell(1, 1).downClue(), 4);
    EXPECT_TRUE(state.cell(4, 1).isBlack());
    EXPECT_EQ(CountSolutions(state).count, 1);

    QString lastResult;
    int lastStars = -1;
    ModalAnswerer reopen({[&](QWidget* modal) {
        auto* dialog = qobject_cast<GeneratorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        lastResult = dialog->lastResultField()->text();
        lastStars = dialog->targetField()->currentIndex();
        Reject(modal);
    }});
    running->mainWindow().RouteCommand(Command::GeneratePuzzle);
    EXPECT_EQ(lastStars, 1);
    EXPECT_TRUE(lastResult.startsWith(QStringLiteral("前回："))) << lastResult.toStdString();

    // A lone white cell: the message names it, and the board stays.
    DrawBoard(running->state(), {"# # # # #", "# . # . #", "# . # . #", "# . . . #", "# # # # #"});
    running->state().mode = Mode::Creation;
    const auto before = std::make_unique<Puzzle>(running->state());
    QString message;
    ModalAnswerer refused({AnswerSaveChanges(QMessageBox::Discard),
                           [](QWidget* modal) { Accept(modal); },
                           [&message](QWidget* modal) {
                               auto* box = qobject_cast<QMessageBox*>(modal);
                               ASSERT_NE(box, nullptr);
                               message = box->text();
                               Accept(modal);
                           }});
    running->mainWindow().RouteCommand(Command::FillPattern);
    EXPECT_TRUE(refused.allDone());
    EXPECT_NE(message.indexOf(
                  QStringLiteral("左から1列目，上から1行目の白マスは，ヨコの列が1マスだけです")),
              -1)
        << message.toStdString();
    EXPECT_EQ(SumFileBytes(running->state()), SumFileBytes(*before));
}

TEST(DifficultyScore, ShownInTheCaptionAfterASolvedAutoSolveAndGoneAfterwards) {
    auto running = StartApp();
    DrawBlock(running->state(), 4, 3, 3, 4);
    running->state().mode = Mode::AnswerStart;
    running->state().paintStage = 1;  // as after a load: the window fits the board
    running->view().ResizeWindowAtNextPaint();
    running->view().InvalidateAll();
    PaintAndSettle(*running);
    const QString caption = running->mainWindow().windowTitle();

    const Rect button = layout::ActionButtonHitArea(layout::BoardPixelWidth(5));
    QTest::mouseClick(running->view().viewport(), Qt::LeftButton, {},
                      QPoint((button.left + button.right) / 2, (button.top + button.bottom) / 2));
    PaintAndSettle(*running);
    ASSERT_EQ(running->state().status, Status::Solved);
    const QString prefix = caption + QStringLiteral("\u3000難易度ｽｺｱ＝");
    const QString shown = running->mainWindow().windowTitle();
    ASSERT_TRUE(shown.startsWith(prefix)) << shown.toStdString();
    bool isNumber = false;
    shown.mid(prefix.size()).toDouble(&isNumber);
    EXPECT_TRUE(isNumber) << shown.toStdString();

    // The action button clears the board: the score goes with the solved message.
    QTest::mouseClick(running->view().viewport(), Qt::LeftButton, {},
                      QPoint((button.left + button.right) / 2, (button.top + button.bottom) / 2));
    PaintAndSettle(*running);
    EXPECT_EQ(running->state().mode, Mode::Creation);
    EXPECT_EQ(running->mainWindow().windowTitle(), caption);
}

}  // namespace
}  // namespace tallix::test
