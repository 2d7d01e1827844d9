// The menu bar, the accelerators and the routing of commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstring>
#include <memory>

#include "app_test_support.h"
#include "ui/CommandIds.h"

namespace tallix::testing {
namespace {

// One expected row of a popup: its full text, with any shown key after a tab, and the number the
// action's data must hold.
struct ExpectedItem {
    const char* text;  // "-" for a separator
    int command;
};

struct ExpectedMenu {
    const char* title;
    std::vector<ExpectedItem> items;
};

// The popups and their items are compared in order as UTF-8 text. A "-" row only checks that the
// item is a separator, and skips its text, data and enabled state.
TEST(MainMenu, HasThePopupsItemsCommandsAndShownKeysInOrder) {
    auto running = StartApp();
    const std::vector<ExpectedMenu> expected = {
        {"ﾌｧｲﾙ(&F)",
         {{"ﾃﾞｰﾀを読み込む(&O)\tCtrl+O", 57601},
          {"ﾃﾞｰﾀを保存する(&S)\tCtrl+S", 57604},
          {"ﾃｷｽﾄ形式で保存(&T)", 32774},
          {"-", 0},
          {"印刷(&P)...\tCtrl+P", 57607},
          {"印刷ﾌﾟﾚﾋﾞｭｰ(&V)", 57609},
          {"ﾌﾟﾘﾝﾀの設定(&R)...", 57606},
          {"-", 0},
          {"簡易ﾀﾘｯｸｽの終了(&X)", 57665}}},
        {"ｻｲｽﾞ(&W)",
         {{"縦10*横10 (&A)", 32771},
          {"縦12*横12 (&B)", 32772},
          {"ｻｲｽﾞ指定  (&C)", 32773},
          {"-", 0},
          {"不連続ﾀﾘｯｸｽﾓｰﾄﾞ", 32778}}},
        {"ﾍﾙﾌﾟ(&H)",
         {{"ﾙｰﾙ説明(&R)", 32775},
          {"-", 0},
          {"操作説明(作成時)(&Q)", 32776},
          {"操作説明(解答時)(&A)", 32777},
          {"-", 0},
          {"ﾊﾞｰｼﾞｮﾝ情報 (&V)", 57664}}},
    };

    const QList<QAction*> popups = running->frame().menuBar()->actions();
    // The test stops here when the counts differ, so the later indexing into expected stays in
    // range.
    ASSERT_EQ(popups.size(), static_cast<int>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        SCOPED_TRACE(expected[m].title);
        EXPECT_EQ(popups[m]->text(), QString::fromUtf8(expected[m].title));
        QMenu* menu = popups[m]->menu();
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<int>(expected[m].items.size()));
        for (int i = 0; i < items.size(); ++i) {
            const ExpectedItem& item = expected[m].items[i];
            if (std::string(item.text) == "-") {
                EXPECT_TRUE(items[i]->isSeparator()) << "row " << i;
                continue;
            }
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(item.text));
            EXPECT_EQ(items[i]->data().toInt(), item.command);
            // The key is only shown; the accelerator table binds it.
            EXPECT_TRUE(items[i]->shortcut().isEmpty());
            EXPECT_TRUE(items[i]->isEnabled());
        }
    }
}

TEST(MainMenu, EveryItemIsEnabledInEveryMode) {
    auto running = StartApp();
    // The mode is written straight into the state, and UpdateCommandStates runs before every look,
    // so the enabled flags are checked after each mode's refresh.
    for (std::int8_t mode : {kCreationMode, kAnswerStart, kAnswering, kAutoSolved}) {
        running->state().mode = mode;
        running->frame().UpdateCommandStates();
        // findChildren gathers every QMenu below the menu bar, nested ones included, not only the
        // top-level popups.
        for (QMenu* menu : running->frame().menuBar()->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
            }
        }
    }
}

TEST(Accelerators, BindTheFourteenKeysToTheirCommands) {
    auto running = StartApp();
    std::vector<std::pair<QString, int>> bound;
    // Shortcuts are gathered from the frame's own actions, in the order those actions were added.
    for (QAction* action : running->frame().actions()) {
        if (!action->shortcut().isEmpty()) {
            // PortableText gives the same key names on every platform.
            bound.emplace_back(action->shortcut().toString(QKeySequence::PortableText),
                               action->data().toInt());
        }
    }
    // Several keys share one command: Ctrl+Z and Alt+Backspace both carry 57643, and Shift+Del and
    // Ctrl+X both carry 57635.
    const std::vector<std::pair<QString, int>> expected = {
        {"Ctrl+N", 57600},    {"Ctrl+O", 57601},   {"Ctrl+S", 57603},
        {"Ctrl+P", 57607},    {"Ctrl+Z", 57643},   {"Ctrl+X", 57635},
        {"Ctrl+C", 57634},    {"Ctrl+V", 57637},   {"Alt+Backspace", 57643},
        {"Shift+Del", 57635}, {"Ctrl+Ins", 57634}, {"Shift+Ins", 57637},
        {"F6", 57680},        {"Shift+F6", 57681},
    };
    EXPECT_EQ(bound, expected);
}

TEST(CommandRouting, KeysWithoutAHandlerDoNothing) {
    auto running = StartApp();
    running->state().mode = kAnswering;
    // The state is copied before any routing so the grid can be compared byte for byte afterwards.
    const auto before = std::make_unique<PuzzleState>(running->state());
    for (int command :
         {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE}) {
        // Each of these commands must report that it was not handled.
        EXPECT_FALSE(running->frame().RouteCommand(command)) << command;
    }
    EXPECT_EQ(running->state().mode, kAnswering);
    EXPECT_EQ(std::memcmp(before->grid, running->state().grid, sizeof(before->grid)), 0);
}

TEST(CommandRouting, AKeyPressReachesTheCommand) {
    auto running = StartApp();
    // One empty path is queued, so the fake dialog answers the open request as cancelled. Only the
    // request itself is checked.
    running->dialogs.paths = {""};  // cancel the open dialog
    running->frame().activateWindow();
    // The key press is sent only once the frame is the active window, so the shortcut is delivered
    // to it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&running->frame()));
    QTest::keyClick(&running->frame(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(running->dialogs.requests.size(), 1u);
    EXPECT_EQ(running->dialogs.requests[0].filter, QStringLiteral("Data Files (*.sum)"));
}

TEST(NonConsecutiveSwitch, TogglesTheVariantAndItsCheckMarkAndNothingElse) {
    auto running = StartApp();
    PuzzleState& state = running->state();
    state.mode = kAnswering;
    // Mode and history are set to values other than their defaults, so the test can see that
    // toggling leaves them alone.
    state.historyCount = 2;
    QAction* item = running->frame().MenuAction(ID_NONCONSECUTIVE);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());

    // Each trigger flips nonConsecutive between 1 and 0, and the check mark follows it.
    item->trigger();
    EXPECT_EQ(state.nonConsecutive, 1);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());

    item->trigger();
    EXPECT_EQ(state.nonConsecutive, 0);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(state.mode, kAnswering);
    EXPECT_EQ(state.historyCount, 2);
    EXPECT_EQ(state.status, 0);
}

TEST(Caption, IsTheDocumentTitleAndTheFrameTitle) {
    auto running = StartApp();
    // The title is compared exactly, while the icon only has to be present.
    EXPECT_EQ(running->frame().windowTitle(), QStringLiteral("タリックス - 解答ツール"));
    EXPECT_FALSE(running->frame().windowIcon().isNull());
}

}  // namespace
}  // namespace tallix::testing
