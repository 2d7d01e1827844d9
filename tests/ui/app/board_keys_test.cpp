// The board's keys on the running editor: the keyboard focus, the cursor drawn over the picture
// and nowhere else, the keys of undo and redo, and scrolling that follows the cursor.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "AppTestSupport.h"
#include "draw/Layout.h"
#include "support/BoardText.h"
#include "ui/board/CursorOverlay.h"

namespace tallix::test {
namespace {

const std::vector<std::string> kOpenBoard = {
    "#    45\\ 45\\ 45\\ 45\\", "\\45 .    .    .    .", "\\45 .    .    .    .",
    "\\45 .    .    .    .",    "\\45 .    .    .    .",
};

std::unique_ptr<RunningApp> StartFocused() {
    auto running = StartApp();
    running->mainWindow().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&running->mainWindow()));
    running->view().setFocus();
    QCoreApplication::processEvents();
    return running;
}

void Resize(RunningApp& running, int width, int height) {
    running.state().width = static_cast<std::int8_t>(width);
    running.state().height = static_cast<std::int8_t>(height);
    running.state().paintStage = 0;
    running.view().InvalidateAll();
    PaintAndSettle(running);
}

QImage Screen(BoardView& view) {
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void Key(RunningApp& running, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&running.view(), key, modifiers);
}

// The pixels of the cursor's colour in cell (1, 1).
int CursorPixels(const QImage& screen) {
    int count = 0;
    for (int y = 74; y < 99; ++y) {
        for (int x = 74; x < 99; ++x) {
            count += QColor(screen.pixel(x, y)) == CursorColour() ? 1 : 0;
        }
    }
    return count;
}

bool CursorInSight(BoardView& view) {
    const Rect area = CursorArea(view.Keys().cursor);
    const QSize visible = view.viewport()->size();
    return area.left >= view.ScrollX() && area.right <= view.ScrollX() + visible.width() &&
           area.top >= view.ScrollY() && area.bottom <= view.ScrollY() + visible.height();
}

TEST(BoardKeys, CursorShowsOverThePictureOnlyWithTheFocus) {
    auto running = StartFocused();
    BoardView& view = running->view();
    ASSERT_TRUE(view.hasFocus());
    const QImage focused = Screen(view);
    const QRect cursor(74, 74, 25, 25);  // cell (1, 1) with its grid lines
    EXPECT_EQ(QColor(focused.pixel(74, 86)), CursorColour());
    EXPECT_EQ(QColor(focused.pixel(98, 80)), CursorColour());

    view.clearFocus();
    QCoreApplication::processEvents();
    const QImage unfocused = Screen(view);
    EXPECT_NE(QColor(unfocused.pixel(74, 86)), CursorColour());
    ASSERT_EQ(focused.size(), unfocused.size());
    // Nothing else differs: the cursor is no part of the canvas.
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!cursor.contains(x, y)) {
                ASSERT_EQ(focused.pixel(x, y), unfocused.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(BoardKeys, DigitsGoInAtTheCursorAndUndoAndRedoFollowTheirKeys) {
    auto running = StartFocused();
    Puzzle& state = running->state();
    DrawBoard(state, kOpenBoard);
    state.mode = Mode::AnswerStart;
    state.historyCount = 0;
    PaintAndSettle(*running);

    Key(*running, Qt::Key_Right);
    Key(*running, Qt::Key_4);
    EXPECT_EQ(state.cell(2, 1).content(), 24);
    EXPECT_EQ(state.selectedNumber, 4);
    EXPECT_EQ(state.mode, Mode::Answering);
    Key(*running, Qt::Key_Down);
    QTest::keyClick(&running->view(), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(state.cell(2, 2).content(), 27);
    Key(*running, Qt::Key_Down);
    Key(*running, Qt::Key_4);  // already in the down run: refused
    EXPECT_EQ(state.status, Status::Refused);
    EXPECT_TRUE(state.cell(2, 3).isEmptyWhite());
    Key(*running, Qt::Key_Up);

    Key(*running, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(state.cell(2, 2).isEmptyWhite());
    EXPECT_EQ(state.status, Status::None);
    Key(*running, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_TRUE(state.cell(2, 1).isEmptyWhite());
    Key(*running, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state.cell(2, 1).content(), 24);
    Key(*running, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state.cell(2, 2).content(), 27);
    EXPECT_EQ(state.historyCount, 2);

    Key(*running, Qt::Key_Delete);  // the cursor is still on (2, 2)
    EXPECT_TRUE(state.cell(2, 2).isEmptyWhite());
    Key(*running, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.cell(2, 2).content(), 27);
    // A new puzzle (Ctrl+N keeps the board) leaves nothing to redo.
    EXPECT_EQ(running->session().redo.count, 1);
    Key(*running, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(running->session().redo.count, 0);
}

TEST(BoardKeys, CreationKeysAndTabStayOnTheBoard) {
    auto running = StartFocused();
    Puzzle& state = running->state();
    BoardView& view = running->view();
    ASSERT_EQ(state.mode, Mode::Creation);
    Key(*running, Qt::Key_Space);
    EXPECT_TRUE(state.cell(1, 1).isBlack());
    Key(*running, Qt::Key_Tab);
    EXPECT_TRUE(view.hasFocus());
    EXPECT_EQ(view.Keys().cursor.side, ClueSide::Across);
    const int before = CursorPixels(Screen(view));
    Key(*running, Qt::Key_1);
    Key(*running, Qt::Key_2);
    // The typed clue shows on the cursor before it goes in.
    EXPECT_GT(CursorPixels(Screen(view)), before);
    Key(*running, Qt::Key_Return);
    EXPECT_EQ(state.cell(1, 1).acrossClue(), 12);
    EXPECT_EQ(view.Keys().cursor.side, ClueSide::Down);  // the next clue starts down
    Key(*running, Qt::Key_Tab);
    Key(*running, Qt::Key_Delete);
    EXPECT_EQ(state.cell(1, 1).acrossClue(), 0);

    // A press on a cell takes the cursor there.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {},
                      QPoint(50 + 24 * 3 + 12, 50 + 24 * 4 + 12));
    EXPECT_EQ(view.Keys().cursor.x, 3);
    EXPECT_EQ(view.Keys().cursor.y, 4);
}

TEST(BoardKeys, ViewScrollsToKeepTheCursorInSightOnTheLargestBoard) {
    auto running = StartFocused();
    BoardView& view = running->view();
    Resize(*running, 25, 35);
    // A window smaller than the board, as on a small screen.
    running->mainWindow().resize(560, 390);
    PaintAndSettle(*running);
    ASSERT_GT(view.horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(view.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.ScrollX(), 0);

    Key(*running, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.Keys().cursor.x, 24);
    EXPECT_EQ(view.Keys().cursor.y, 34);
    EXPECT_GT(view.ScrollX(), 0);
    EXPECT_GT(view.ScrollY(), 0);
    EXPECT_TRUE(CursorInSight(view));
    Key(*running, Qt::Key_Down);  // the bottom edge holds the cursor
    Key(*running, Qt::Key_Right);
    EXPECT_EQ(view.Keys().cursor.x, 24);
    EXPECT_EQ(view.Keys().cursor.y, 34);

    // Step by step up the last column and back left along the top row: always in sight.
    for (int i = 0; i < 34; ++i) {
        Key(*running, Qt::Key_Up);
        ASSERT_TRUE(CursorInSight(view)) << i;
    }
    EXPECT_EQ(view.ScrollY(), 0);  // the top row brings the message line into sight
    for (int i = 0; i < 24; ++i) {
        Key(*running, Qt::Key_Left);
        ASSERT_TRUE(CursorInSight(view)) << i;
    }
    EXPECT_EQ(view.Keys().cursor.x, 0);
    EXPECT_EQ(view.Keys().cursor.y, 0);
    EXPECT_EQ(view.ScrollX(), 0);

    // Scrolled, a key still acts on the cursor's cell.
    Key(*running, Qt::Key_End, Qt::ControlModifier);
    Key(*running, Qt::Key_Up);
    Key(*running, Qt::Key_Left);
    Key(*running, Qt::Key_Space);
    EXPECT_TRUE(running->state().cell(23, 33).isBlack());
}

}  // namespace
}  // namespace tallix::test
