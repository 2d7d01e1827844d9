// The menu bar, the accelerators and the routing of commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstring>
#include <memory>

#include "AppTestSupport.h"
#include "ui/common/Command.h"

namespace tallix::test {
namespace {

// One expected row of a popup: the visible text, with any shown key after a tab, and the Command
// the action carries in its data. For separator rows the command is value-initialized and is never
// compared.
struct ExpectedItem {
    const char* text;  // "-" for a separator
    Command command;
};

// A popup's expected title and its rows in menu order. The vector's length must equal the popup's
// action count, so a row that is added or dropped fails the test.
struct ExpectedMenu {
    const char* title;
    std::vector<ExpectedItem> items;
};

TEST(MainMenu, HasThePopupsItemsCommandsAndShownKeysInOrder) {
    auto running = StartApp();
    const std::vector<ExpectedMenu> expected = {
        {"ﾌｧｲﾙ(&F)",
         {{"ﾃﾞｰﾀを読み込む(&O)\tCtrl+O", Command::OpenPuzzle},
          {"ﾃﾞｰﾀを保存する(&S)\tCtrl+S", Command::SavePuzzle},
          {"名前を付けて保存(&A)...\tCtrl+Shift+S", Command::SavePuzzleAs},
          {"ﾃｷｽﾄ形式で保存(&T)", Command::SaveText},
          {"他の形式から読み込む(&I)...", Command::ImportPuzzle},
          {"他の形式で保存(&E)...", Command::ExportPuzzle},
          {"画像として保存(&G)...", Command::SaveImage},
          {"-", {}},
          {"印刷(&P)...\tCtrl+P", Command::Print},
          {"印刷ﾌﾟﾚﾋﾞｭｰ(&V)", Command::PrintPreview},
          {"ﾌﾟﾘﾝﾀの設定(&R)...", Command::PrinterSetup},
          {"-", {}},
          {"簡易ﾀﾘｯｸｽの終了(&X)", Command::Exit}}},
        {"ｻｲｽﾞ(&W)",
         {{"縦10*横10 (&A)", Command::SizeTenByTen},
          {"縦12*横12 (&B)", Command::SizeTwelveByTwelve},
          {"ｻｲｽﾞ指定  (&C)", Command::SizeCustom},
          {"-", {}},
          {"不連続ﾀﾘｯｸｽﾓｰﾄﾞ", Command::NonConsecutive}}},
        {"ﾂｰﾙ(&T)",
         {{"別解ﾁｪｯｸ(&U)\tCtrl+U", Command::CheckUniqueness},
          {"ﾋﾝﾄ(&H)\tCtrl+H", Command::ShowHint},
          {"入力ﾁｪｯｸ(&K)", Command::CheckEntries},
          {"ﾒﾓを埋める(&M)\tCtrl+M", Command::FillPencilMarks},
          {"組み合わせ(&C)\tCtrl+K", Command::ShowCombinations},
          {"-", {}},
          {"問題の自動作成(&G)...\tCtrl+G", Command::GeneratePuzzle},
          {"合計の自動作成(&S)...", Command::FillPattern}}},
        {"ﾍﾙﾌﾟ(&H)",
         {{"ﾙｰﾙ説明(&R)", Command::HelpRules},
          {"-", {}},
          {"操作説明(作成時)(&Q)", Command::HelpCreation},
          {"操作説明(解答時)(&A)", Command::HelpAnswer},
          {"-", {}},
          {"ﾊﾞｰｼﾞｮﾝ情報 (&V)", Command::About}}},
    };

    // The menu bar's own actions are the popups. Asserting their count first stops the test before
    // popups[m] could read past the list.
    const QList<QAction*> popups = running->mainWindow().menuBar()->actions();
    ASSERT_EQ(popups.size(), static_cast<int>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        // Every failure in this iteration is tagged with the popup's title, so a mismatch names
        // its menu.
        SCOPED_TRACE(expected[m].title);
        EXPECT_EQ(popups[m]->text(), QString::fromUtf8(expected[m].title));
        QMenu* menu = popups[m]->menu();
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> items = menu->actions();
        // This assert guards expected[m].items[i] below: a longer menu would otherwise index past
        // the expected rows.
        ASSERT_EQ(items.size(), static_cast<int>(expected[m].items.size()));
        for (int i = 0; i < items.size(); ++i) {
            const ExpectedItem& item = expected[m].items[i];
            // The text is compared by content, not by pointer, because equal string literals are
            // not guaranteed to share an address.
            if (std::string(item.text) == "-") {
                EXPECT_TRUE(items[i]->isSeparator()) << "row " << i;
                continue;
            }
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(item.text));
            // The action's data holds the Command that the menu routes, so this pins each row to
            // its handler, not only to its caption.
            EXPECT_EQ(items[i]->data().value<Command>(), item.command);
            // The key is only shown; the accelerator table binds it.
            EXPECT_TRUE(items[i]->shortcut().isEmpty());
            EXPECT_TRUE(items[i]->isEnabled());
        }
    }
}

// Each of the four modes is written straight into the state, and UpdateCommandStates recomputes
// the flags. Every action in every menu, separators included, must then still be enabled.
TEST(MainMenu, EveryItemIsEnabledInEveryMode) {
    auto running = StartApp();
    for (Mode mode : {Mode::Creation, Mode::AnswerStart, Mode::Answering, Mode::AutoSolved}) {
        running->state().mode = mode;
        running->mainWindow().UpdateCommandStates();
        // findChildren searches recursively, so menus nested below a popup are checked too.
        for (QMenu* menu : running->mainWindow().menuBar()->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
            }
        }
    }
}

// The window-level actions with a non-empty shortcut are collected in the window's action order.
// They are compared with the expected list as a whole, so a changed order, a missing key or an
// extra binding all fail the test.
TEST(Accelerators, BindTheKeysToTheirCommands) {
    auto running = StartApp();
    std::vector<std::pair<QString, Command>> bound;
    for (QAction* action : running->mainWindow().actions()) {
        if (!action->shortcut().isEmpty()) {
            // PortableText gives names such as "Ctrl+Shift+S" that do not depend on the host's
            // native key naming.
            bound.emplace_back(action->shortcut().toString(QKeySequence::PortableText),
                               action->data().value<Command>());
        }
    }
    // Undo, Cut, Copy, Paste and Redo each appear twice here, under two keys. Ctrl+N, the edit
    // keys and F6 have no menu row above.
    const std::vector<std::pair<QString, Command>> expected = {
        {"Ctrl+N", Command::NewPuzzle},
        {"Ctrl+O", Command::OpenPuzzle},
        {"Ctrl+S", Command::SavePuzzle},
        {"Ctrl+Shift+S", Command::SavePuzzleAs},
        {"Ctrl+P", Command::Print},
        {"Ctrl+Z", Command::Undo},
        {"Ctrl+X", Command::Cut},
        {"Ctrl+C", Command::Copy},
        {"Ctrl+V", Command::Paste},
        {"Alt+Backspace", Command::Undo},
        {"Shift+Del", Command::Cut},
        {"Ctrl+Ins", Command::Copy},
        {"Shift+Ins", Command::Paste},
        {"F6", Command::NextPane},
        {"Shift+F6", Command::PreviousPane},
        {"Ctrl+U", Command::CheckUniqueness},
        {"Ctrl+G", Command::GeneratePuzzle},
        {"Ctrl+Y", Command::Redo},
        {"Ctrl+Shift+Z", Command::Redo},
        {"Ctrl+H", Command::ShowHint},
        {"Ctrl+M", Command::FillPencilMarks},
        {"Ctrl+K", Command::ShowCombinations},
    };
    EXPECT_EQ(bound, expected);
}

TEST(CommandRouting, KeysWithoutAHandlerDoNothing) {
    auto running = StartApp();
    running->state().mode = Mode::Answering;
    // A heap copy of the whole Puzzle serves as the snapshot. The memcmp over sizeof grid then
    // compares its raw cell bytes with the live state's.
    const auto before = std::make_unique<Puzzle>(running->state());
    for (Command command : {Command::Cut, Command::NextPane, Command::PreviousPane}) {
        // RouteCommand returns false when no handler takes the command. Streaming the enum's
        // integer value shows which command failed.
        EXPECT_FALSE(running->mainWindow().RouteCommand(command)) << static_cast<int>(command);
    }
    EXPECT_EQ(running->state().mode, Mode::Answering);
    EXPECT_EQ(std::memcmp(before->grid, running->state().grid, sizeof(before->grid)), 0);
}

TEST(CommandRouting, AKeyPressReachesTheCommand) {
    auto running = StartApp();
    // The scripted dialog answers with an empty path, so the open ends after the request has been
    // recorded and no file is read.
    running->dialogs.paths = {""};  // cancel the open dialog
    running->mainWindow().activateWindow();
    // Key clicks trigger window shortcuts only on the active window. Without this wait the
    // keystroke could be lost and no request recorded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&running->mainWindow()));
    // A real key event, not RouteCommand, so the accelerator binding itself is exercised.
    QTest::keyClick(&running->mainWindow(), Qt::Key_O, Qt::ControlModifier);
    // Exactly one request shows that the key fired once. The filter shows that it was the open
    // dialog.
    ASSERT_EQ(running->dialogs.requests.size(), 1u);
    EXPECT_EQ(running->dialogs.requests[0].filter, QStringLiteral("Data Files (*.sum)"));
}

TEST(NonConsecutiveSwitch, TogglesTheVariantAndItsCheckMarkAndNothingElse) {
    auto running = StartApp();
    Puzzle& state = running->state();
    state.mode = Mode::Answering;
    // A non-default mode and history count are set so that the end of the test can show the toggle
    // leaves them untouched.
    state.historyCount = 2;
    QAction* item = running->mainWindow().MenuAction(Command::NonConsecutive);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());

    // The first trigger turns the session's variant flag and the check mark on. The second turns
    // both off again.
    item->trigger();
    EXPECT_TRUE(running->session().nonConsecutive);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());

    item->trigger();
    EXPECT_FALSE(running->session().nonConsecutive);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(state.mode, Mode::Answering);
    EXPECT_EQ(state.historyCount, 2);
    EXPECT_EQ(state.status, Status::None);
}

TEST(Caption, IsTheDocumentTitleAndTheFrameTitle) {
    auto running = StartApp();
    // "[*]" is Qt's placeholder for the modified marker. It shows only while the window is marked
    // modified.
    EXPECT_EQ(running->mainWindow().windowTitle(), QStringLiteral("タリックス[*] - 解答ツール"));
    EXPECT_FALSE(running->mainWindow().windowIcon().isNull());
}

}  // namespace
}  // namespace tallix::test
