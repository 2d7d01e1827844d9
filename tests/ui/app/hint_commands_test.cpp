// The hint and the entry check of the tool menu on a running editor: what the message line and
// the circles show, what is repainted, that the puzzle and its file stay as they were, and that
// the marks go at the next press, key or command.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QPaintEvent>
#include <QProgressDialog>
#include <QRegion>
#include <QTest>
#include <QThread>

#include "AppTestSupport.h"
#include "draw/Layout.h"
#include "model/files/SumFile.h"
#include "support/BoardText.h"
#include "ui/app/ToolCommands.h"
#include "ui/common/Command.h"
#include "ui/tools/UniquenessCheck.h"

namespace tallix::test {
namespace {

// Records the regions the viewport paints, in viewport coordinates.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

  protected:
    // Returns false so the paint still reaches the viewport; regions add up across paints until
    // the test resets painted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// Converts the layout's left/top/width/height rectangle into a QRect.
QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

bool Covers(const QRegion& region, const QRect& rect) {
    // Subtracting the painted region from the rectangle leaves nothing only when every pixel of
    // the rectangle was painted.
    return (QRegion(rect) - region).isEmpty();
}

// Counts exact colour matches only, so blended edge pixels are not counted.
int PixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Lets the pending paints happen.
void Settle() {
    // Handles the posted events, waits 20 ms for timers and queued paints, then handles whatever
    // that wait produced.
    QCoreApplication::processEvents();
    QTest::qWait(20);
    QCoreApplication::processEvents();
}

// The 2 x 2 block 1 3 / 2 1 in a 5 x 5 board; `entries` replaces the four dots.
std::vector<std::string> Block(const char* row1 = ". .", const char* row2 = ". .") {
    // The clues 3 and 4 stand over columns 1 and 2, and 4 and 3 stand left of rows 1 and 2, so the
    // dots are the cells (1, 1), (2, 1), (1, 2) and (2, 2) that the circles below refer to.
    return {"# 3\\ 4\\ # #", std::string("\\4 ") + row1 + " # #",
            std::string("\\3 ") + row2 + " # #", "# # # # #", "# # # # #"};
}

std::unique_ptr<RunningApp> AppWithBoard(const std::vector<std::string>& rows,
                                         Mode mode = Mode::Answering) {
    auto running = StartApp();
    DrawBoard(running->state(), rows);
    running->state().mode = mode;
    // A full paint is flushed before the test, so later paints can be compared against a settled
    // view.
    running->view().RepaintAllNow();
    QCoreApplication::processEvents();
    return running;
}

// Chooses the command's menu item.
void Route(RunningApp& running, Command command) {
    QAction* item = running.mainWindow().MenuAction(command);
    // The ASSERT leaves this function if the menu has no item for the command, and the item is
    // then triggered as the menu would trigger it.
    ASSERT_NE(item, nullptr);
    item->trigger();
    QCoreApplication::processEvents();
}

// The view as it shows now (a paint of the whole view).
QImage Shown(RunningApp& running) {
    return running.view().viewport()->grab().toImage();
}

struct Circle {
    // kind is 0 for a circle on a cell, or kOnAcrossClue or kOnDownClue for a circle on that side
    // of a clue cell.
    int column, row, kind;
    MarkStyle style;
};

void ExpectMarks(const ViewMarks& marks, const char* message, const std::vector<Circle>& circles) {
    EXPECT_EQ(marks.message, QString::fromUtf8(message));
    // The size is asserted before the loop, so a missing circle stops the check before marks.marks
    // is indexed past its end; the message is printed to help tell the cases apart.
    ASSERT_EQ(marks.marks.size(), circles.size()) << marks.message.toStdString();
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_EQ(marks.marks[i].column, circles[i].column) << i;
        EXPECT_EQ(marks.marks[i].row, circles[i].row) << i;
        EXPECT_EQ(marks.marks[i].kind, circles[i].kind) << i;
        EXPECT_EQ(marks.marks[i].style, circles[i].style) << i;
    }
}

TEST(HintCommand, ShowsTheSentenceAndCirclesWithoutChangingThePuzzle) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* message;
        std::vector<Circle> circles;
    };
    const Case cases[] = {
        {"nothing entered",
         Block(),
         "ヨコ4の2マスは1+3だけで，タテ3の2マスに3は入りません",
         {{1, 1, 0, MarkStyle::kHint},
          {0, 1, kOnAcrossClue, MarkStyle::kRun},
          {1, 0, kOnDownClue, MarkStyle::kRun}}},
        {"one right entry",
         Block("1 .", ". ."),
         "タテ3の残りは○のマスだけなので，合計から決まります",
         {{1, 2, 0, MarkStyle::kHint}, {1, 0, kOnDownClue, MarkStyle::kRun}}},
        {"a wrong entry",
         Block(". .", "2 2"),
         "○のマスの数字が間違っています",
         {{2, 2, 0, MarkStyle::kWrong}}},
        {"all filled", Block("1 3", "2 1"), "すべてのマスが正しく埋まっています", {}},
        {"two solutions",
         {"# 3\\ 3\\ # #", "\\3 . . # #", "\\3 . . # #", "# # # # #", "# # # # #"},
         "この問題には別解があります．○のマスが決まりません",
         {{1, 1, 0, MarkStyle::kWrong}}},
        {"no solution",
         {"# 3\\ 4\\ # #", "\\3 . . # #", "\\3 . . # #", "# # # # #", "# # # # #"},
         "この問題には解がありません",
         {}},
    };
    // Each case gets a fresh editor; comparing the bytes that would be saved before and after
    // shows that the hint changed nothing in the puzzle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = AppWithBoard(c.rows);
        const auto before = std::make_unique<Puzzle>(running->state());
        Route(*running, Command::ShowHint);
        ExpectMarks(running->view().marks(), c.message, c.circles);
        EXPECT_EQ(SumFileBytes(running->state()), SumFileBytes(*before));
    }
}

TEST(EntryCheckCommand, CountsAndCirclesTheWrongEntries) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* message;
        std::vector<Circle> circles;
    };
    const Case cases[] = {
        {"two wrong, one right",
         Block("3 1", "2 ."),
         "間違いが2か所あります",
         {{1, 1, 0, MarkStyle::kWrong}, {2, 1, 0, MarkStyle::kWrong}}},
        {"all right so far", Block("1 .", ". 1"), "ここまでの数字はすべて正しいです", {}},
        {"nothing entered", Block(), "まだ数字が入っていません", {}},
        {"all filled", Block("1 3", "2 1"), "すべてのマスが正しく埋まっています", {}},
        {"two solutions",
         {"# 3\\ 3\\ # #", "\\3 1 . # #", "\\3 . . # #", "# # # # #", "# # # # #"},
         "この問題には別解があります．○のマスが決まりません",
         {{1, 1, 0, MarkStyle::kWrong}}},
        {"not a puzzle",
         {"# 3\\ 3\\ # #", "\\20 . . # #", "\\3 . . # #", "# # # # #", "# # # # #"},
         "この問題は成立していません",
         {{0, 1, kOnAcrossClue, MarkStyle::kWrong}}},
    };
    // As with the hint, the check must leave the saved bytes unchanged, whether it finds mistakes
    // or judges the puzzle broken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = AppWithBoard(c.rows);
        const auto before = std::make_unique<Puzzle>(running->state());
        Route(*running, Command::CheckEntries);
        ExpectMarks(running->view().marks(), c.message, c.circles);
        EXPECT_EQ(SumFileBytes(running->state()), SumFileBytes(*before));
    }
}

TEST(HintCommand, OutsideAnswerModeAMessageBoxSaysWhereItWorks) {
    struct Case {
        Command command;
        Mode mode;
        const char* message;
    };
    const Case cases[] = {
        {Command::ShowHint, Mode::Creation, "ヒントは解答モードで使えます。"},
        {Command::ShowHint, Mode::AutoSolved, "ヒントは解答モードで使えます。"},
        {Command::CheckEntries, Mode::Creation, "入力チェックは解答モードで使えます。"},
    };
    for (const Case& c : cases) {
        auto running = AppWithBoard(Block(), c.mode);
        QString shown;
        // The answerer reads the message box's text into shown and closes the box, so Route can
        // return.
        ModalAnswerer answerer({ReadMessageBox(shown)});
        Route(*running, c.command);
        EXPECT_EQ(shown, QString::fromUtf8(c.message));
        // Refused outside answer mode, the command leaves no marks on the view.
        EXPECT_TRUE(running->view().marks().empty());
    }
}

TEST(HintCommand, RepaintsTheMessageLineAndCirclesAndTheNextPressPutsThePixelsBack) {
    auto running = AppWithBoard(Block());
    Settle();
    // The plain image is taken before the recorder starts, so the recorder sees only the paints
    // caused by the hint.
    const QImage plain = Shown(*running);
    Settle();
    PaintRecorder recorder(running->view().viewport());

    Route(*running, Command::ShowHint);
    Settle();
    const int W = layout::BoardPixelWidth(5);
    const QRect viewport = running->view().viewport()->rect();
    // The message line is 14 pixels high from (30, 30) and runs to the canvas width, clipped to
    // the viewport.
    const QRect band = QRect(30, 30, layout::kCanvasWidth - 30, 14).intersected(viewport);
    EXPECT_TRUE(Covers(recorder.painted, band));
    EXPECT_TRUE(Covers(recorder.painted, ToQRect(layout::CellRect(1, 1))));
    EXPECT_TRUE(Covers(recorder.painted, ToQRect(layout::ErrorCircle(kOnAcrossClue, 0, 1))));
    // Nothing else of the board or the bars.
    EXPECT_FALSE(recorder.painted.intersects(ToQRect(layout::CellInterior(2, 2))));
    EXPECT_FALSE(recorder.painted.intersects(ToQRect(layout::DigitBar(W))));
    // The message is drawn and the hinted cell is circled in blue.
    const QImage marked = Shown(*running);
    EXPECT_GT(PixelsOf(marked, band, QColor(255, 255, 0)), 0);
    EXPECT_NE(marked.copy(band), plain.copy(band));
    EXPECT_GT(PixelsOf(marked, ToQRect(layout::CellRect(1, 1)), QColor(0, 0, 255)), 20);
    EXPECT_EQ(PixelsOf(plain, ToQRect(layout::CellRect(1, 1)), QColor(0, 0, 255)), 0);
    // Resting on the message line shows the whole message, in case it runs past the edge.
    EXPECT_EQ(running->view().ToolTipAt(QPoint(400, 38)), running->view().marks().message);
    EXPECT_TRUE(running->view().ToolTipAt(QPoint(400, 60)).isEmpty());
    Settle();

    // A press on the digit bar takes the marks away and repaints where they were.
    recorder.painted = QRegion();
    // The press lands 5 pixels inside the digit 5 cell of the bar, which both clears the marks and
    // selects 5.
    const Rect digitFive = layout::DigitBarCell(W, 5);
    QTest::mouseClick(running->view().viewport(), Qt::LeftButton, {},
                      QPoint(digitFive.left + 5, digitFive.top + 5));
    EXPECT_TRUE(running->view().marks().empty());
    EXPECT_EQ(running->state().selectedNumber, 5);
    Settle();
    EXPECT_TRUE(Covers(recorder.painted, band));
    EXPECT_TRUE(Covers(recorder.painted, ToQRect(layout::CellRect(1, 1))));
    // The pixels are those of before, but for the digit bar that the press changed.
    const QImage after = Shown(*running);
    // The expected image is the plain view with only the digit bar taken from after, so a
    // difference anywhere else fails the comparison.
    QImage expected = plain;
    const QRect bar = ToQRect(layout::DigitBar(W));
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        for (int x = bar.left(); x <= bar.right(); ++x) {
            expected.setPixelColor(x, y, after.pixelColor(x, y));
        }
    }
    EXPECT_EQ(after, expected);
}

TEST(HintCommand, TheKeyShowsItAndAnyKeyOrCommandClearsIt) {
    auto running = AppWithBoard(Block());
    running->mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&running->mainWindow()));
    running->view().setFocus();

    // Ctrl+H is sent to the main window, so the keyboard shortcut is what shows the hint here.
    QTest::keyClick(&running->mainWindow(), Qt::Key_H, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(running->view().marks().empty());
    QTest::keyClick(&running->view(), Qt::Key_Escape);
    EXPECT_TRUE(running->view().marks().empty());

    Route(*running, Command::CheckEntries);
    EXPECT_FALSE(running->view().marks().empty());
    // Even a cancelled open dialog counts as a command, and it clears the marks.
    running->dialogs.paths = {""};  // the open dialog is cancelled: still a command
    Route(*running, Command::OpenPuzzle);
    EXPECT_TRUE(running->view().marks().empty());
}

TEST(HintCommand, ALongCountShowsProgressAndCancelShowsNothing) {
    auto running = AppWithBoard(Block());
    running->app->tools()->UseSolutionCounter([](const Puzzle&, const CountOptions& options) {
        while (!options.cancel->load()) {
            QThread::msleep(5);
        }
        SolutionCount count;
        count.cancelled = true;
        return count;
    });
    bool sawProgress = false;
    ModalAnswerer answerer({[&sawProgress](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        ASSERT_NE(progress, nullptr);
        sawProgress = true;
        // The click is made after the dialog has started running, on its push button, which sets
        // the cancel flag the counter is waiting for.
        ClickLater(progress->findChild<QPushButton*>());
    }});
    Route(*running, Command::ShowHint);
    EXPECT_TRUE(sawProgress);
    // A cancelled count leaves no marks on the view.
    EXPECT_TRUE(running->view().marks().empty());
}

}  // namespace
}  // namespace tallix::test
