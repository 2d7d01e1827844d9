// The pencil marks and the combination view on the running editor: Shift + digit and Ctrl+M on
// the board, what the screen shows, and the tool window that follows the cursor.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <cstring>

#include "AppTestSupport.h"
#include "draw/Layout.h"
#include "model/play/PencilMarks.h"
#include "support/BoardText.h"
#include "ui/tools/CombinationFacts.h"
#include "ui/tools/CombinationWindow.h"

namespace tallix::test {
namespace {

// A 6 x 6 board: across 16, 23 and 11, down 17, 24 (three cells each but 16) and down 6 (two).
const std::vector<std::string> kCombinationBoard = {
    "#  #    17\\ 24\\ #   #", "#  \\16 .    .    6\\ #", "#  \\23 .    .    .   #",
    "#  \\11 .    .    .   #", "#  #    #    #    #   #", "#  #    #    #    #   #",
};

std::unique_ptr<RunningApp> StartAnswering() {
    auto running = StartApp();
    DrawBoard(running->state(), kCombinationBoard);
    running->state().mode = Mode::AnswerStart;
    running->state().selectedNumber = 1;
    running->mainWindow().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&running->mainWindow()));
    running->view().setFocus();
    running->view().InvalidateAll();
    PaintAndSettle(*running);
    return running;
}

void Stroke(RunningApp& running, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&running.view(), key, modifiers);
    PaintAndSettle(running);
}

CombinationWindow* CombinationsOf(RunningApp& running) {
    for (QWidget* child : running.mainWindow().findChildren<QWidget*>()) {
        if (auto* window = dynamic_cast<CombinationWindow*>(child)) {
            return window;
        }
    }
    return nullptr;
}

TEST(PencilMarksApp, ShiftDigitAndCtrlMMarkAndTheScreenShowsThemInBlue) {
    auto running = StartAnswering();
    Puzzle& state = running->state();
    const QColor blue(0, 64, 255);
    const auto bluePixels = [&](int x, int y) {
        const QImage screen = running->view().viewport()->grab().toImage();
        const Rect interior = layout::CellInterior(x, y);
        int count = 0;
        for (int py = interior.top; py < interior.bottom; ++py) {
            for (int px = interior.left; px < interior.right; ++px) {
                count += QColor(screen.pixel(px, py)) == blue ? 1 : 0;
            }
        }
        return count;
    };
    Stroke(*running, Qt::Key_Home, Qt::ControlModifier);
    Stroke(*running, Qt::Key_Right);
    Stroke(*running, Qt::Key_Right);
    Stroke(*running, Qt::Key_Down);  // (2, 1)
    ASSERT_EQ(running->view().Keys().cursor.x, 2);
    Stroke(*running, Qt::Key_Exclam, Qt::ShiftModifier);  // Shift+1 on a US or Japanese layout
    EXPECT_EQ(PencilMarksOf(state.cell(2, 1)), PencilMarkBit(1));
    EXPECT_GT(bluePixels(2, 1), 6);
    EXPECT_EQ(bluePixels(3, 1), 0);

    Stroke(*running, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(PencilMarksOf(state.cell(3, 1)), AllowedDigits(state, 3, 1));
    EXPECT_GT(bluePixels(3, 1), 6);
    Stroke(*running, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PencilMarksOf(state.cell(3, 1)), 0);
    EXPECT_EQ(bluePixels(3, 1), 0);
    EXPECT_EQ(PencilMarksOf(state.cell(2, 1)), PencilMarkBit(1));
}

// Ctrl+N keeps the board: undo goes on taking back digits and marks in their order, and
// neither a digit nor a mark undone before it can be redone after it.
TEST(PencilMarksApp, CtrlNKeepsTheUndoOfMarksAsOfDigitsAndDropsTheRedoOfBoth) {
    auto running = StartAnswering();
    Puzzle& state = running->state();
    Stroke(*running, Qt::Key_Home, Qt::ControlModifier);
    Stroke(*running, Qt::Key_Down);
    Stroke(*running, Qt::Key_Right);
    Stroke(*running, Qt::Key_Right);  // (2, 1)
    Stroke(*running, Qt::Key_Exclam, Qt::ShiftModifier);
    Stroke(*running, Qt::Key_Right);  // (3, 1)
    Stroke(*running, Qt::Key_9);
    Stroke(*running, Qt::Key_Down);  // (3, 2)
    Stroke(*running, Qt::Key_Exclam, Qt::ShiftModifier);
    Stroke(*running, Qt::Key_Left);  // (2, 2)
    Stroke(*running, Qt::Key_8);
    ASSERT_EQ(state.cell(3, 1).digit(), 9);
    ASSERT_EQ(state.cell(2, 2).digit(), 8);
    ASSERT_EQ(PencilMarksOf(state.cell(3, 2)), PencilMarkBit(1));
    Stroke(*running, Qt::Key_Z, Qt::ControlModifier);  // the 8 goes; redo would bring it back

    {
        ModalAnswerer discard({AnswerSaveChanges(QMessageBox::Discard)});
        running->mainWindow().RouteCommand(Command::NewPuzzle);
        EXPECT_TRUE(discard.allDone());
    }
    // The question had the keys; they come back to the board.
    running->mainWindow().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&running->mainWindow()));
    running->view().setFocus();
    PaintAndSettle(*running);
    Stroke(*running, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(state.cell(2, 2).isEmptyWhite());  // nothing to redo
    Stroke(*running, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PencilMarksOf(state.cell(3, 2)), 0);  // the last mark first
    EXPECT_EQ(state.cell(3, 1).digit(), 9);
    Stroke(*running, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(state.cell(3, 1).isEmptyWhite());
    EXPECT_EQ(PencilMarksOf(state.cell(2, 1)), PencilMarkBit(1));
    Stroke(*running, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PencilMarksOf(state.cell(2, 1)), 0);
    EXPECT_EQ(state.historyCount, 0);
}

// In creation and auto-solved mode the flags are not the marks': Shift + digit, M and Ctrl+M
// write no byte and draw nothing on the canvas (the fill says why in a box, as the hint does).
TEST(PencilMarksApp, OutsideTheAnswerModesTheMarksKeysAndTheFillLeaveBoardAndCanvas) {
    for (const Mode mode : {Mode::Creation, Mode::AutoSolved}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto running = StartAnswering();
        Puzzle& state = running->state();
        state.mode = mode;
        state.selectedNumber = 5;
        state.cell(2, 1).setDigit(7);  // the marks' keys had a message for a filled cell
        running->view().InvalidateAll();
        PaintAndSettle(*running);
        Stroke(*running, Qt::Key_Home, Qt::ControlModifier);
        Stroke(*running, Qt::Key_Down);
        Stroke(*running, Qt::Key_Right);
        Stroke(*running, Qt::Key_Right);  // (2, 1)
        const auto before = std::make_unique<Puzzle>(state);
        const QImage canvasBefore = running->view().viewport()->grab().toImage();

        Stroke(*running, Qt::Key_Exclam, Qt::ShiftModifier);
        Stroke(*running, Qt::Key_M);
        QString shown;
        ModalAnswerer answerer({ReadMessageBox(shown)});
        running->mainWindow().RouteCommand(Command::FillPencilMarks);
        // The box had the keys; the cursor's frame shows again with them.
        running->mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&running->mainWindow()));
        running->view().setFocus();
        PaintAndSettle(*running);

        EXPECT_EQ(shown, QString::fromUtf8("メモは解答モードで使えます。"));
        EXPECT_FALSE(running->viewState().digitBarMarks);
        EXPECT_TRUE(running->view().marks().empty());
        EXPECT_EQ(std::memcmp(state.grid, before->grid, sizeof state.grid), 0);
        EXPECT_EQ(state.selectedNumber, before->selectedNumber);
        EXPECT_EQ(state.status, before->status);
        EXPECT_TRUE(running->view().viewport()->grab().toImage() == canvasBefore);
    }
}

TEST(CombinationView, ListsTheRunsCombinationsAndSharedDigits) {
    Puzzle state;
    DrawBoard(state, kCombinationBoard);
    state.mode = Mode::Answering;
    const struct {
        int x, y;
        const char* text;
    } cases[] = {
        {2, 1,
         "ﾖｺ16：2ﾏｽ\n7+9\n共通の数字：7 9\n\n"
         "ﾀﾃ17：3ﾏｽ\n1+7+9  2+6+9  2+7+8  3+5+9  3+6+8  4+5+8\n4+6+7\n共通の数字：なし\n"},
        {1, 0, "白マスか合計のマスにカーソルを置いてください\n"},
        {4, 1, "ﾀﾃ6：2ﾏｽ\n1+5  2+4\n共通の数字：なし\n"},
        {1, 2, "ﾖｺ23：3ﾏｽ\n6+8+9\n共通の数字：6 8 9\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CombinationText(state, c.x, c.y), c.text) << c.x << "," << c.y;
    }
    // With digits entered: the rest of the clue over the open cells, the entered digits left out;
    // pencil marks are not read.
    state.cell(2, 2).setDigit(9);
    SetPencilMarks(state.cell(3, 2), PencilMarkBit(1));
    EXPECT_EQ(CombinationText(state, 4, 2),
              "ﾖｺ23：3ﾏｽ（入力済み 9，残り2ﾏｽで14）\n6+8\n共通の数字：6 8\n\n"
              "ﾀﾃ6：2ﾏｽ\n1+5  2+4\n共通の数字：なし\n");
    state.cell(3, 2).setDigit(8);
    state.cell(4, 2).setDigit(6);
    EXPECT_NE(
        CombinationText(state, 4, 2).find("（入力済み 6 8 9，残り0ﾏｽで0）\nすべて埋まっています\n"),
        std::string::npos);
    state.cell(4, 2).setContent(kEmptyWhite);
    state.cell(3, 2).setDigit(7);  // 9 + 7 leaves 7 for one cell, and 7 is taken
    EXPECT_NE(CombinationText(state, 4, 2).find("入る組み合わせがありません"), std::string::npos);
}

TEST(CombinationView, CtrlKShowsItBesideTheWindowAndItFollowsTheCursor) {
    auto running = StartAnswering();
    ASSERT_EQ(CombinationsOf(*running), nullptr);
    Stroke(*running, Qt::Key_Home, Qt::ControlModifier);
    Stroke(*running, Qt::Key_K, Qt::ControlModifier);
    CombinationWindow* window = CombinationsOf(*running);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(running->view().hasFocus());  // the board keeps the keys
    // Beside the board, never over it (the offscreen screen is too narrow for the whole window).
    const QPoint boardRight =
        running->view().viewport()->mapToGlobal(QPoint(50 + 6 * layout::kCellPitch, 50));
    EXPECT_GE(window->frameGeometry().left(), boardRight.x());
    EXPECT_EQ(window->Text(), QString::fromUtf8("白マスか合計のマスにカーソルを置いてください"));

    Stroke(*running, Qt::Key_Home, Qt::ControlModifier);
    Stroke(*running, Qt::Key_Down);
    Stroke(*running, Qt::Key_Down);
    Stroke(*running, Qt::Key_Right);
    Stroke(*running, Qt::Key_Right);  // (2, 2): across 23, down 17
    EXPECT_TRUE(window->Text().startsWith(QString::fromUtf8("ﾖｺ23：3ﾏｽ")));
    EXPECT_TRUE(window->Text().contains(QString::fromUtf8("ﾀﾃ17：3ﾏｽ")));
    Stroke(*running, Qt::Key_9);
    EXPECT_TRUE(window->Text().contains(QString::fromUtf8("入力済み 9")));
    Stroke(*running, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tallix::test
