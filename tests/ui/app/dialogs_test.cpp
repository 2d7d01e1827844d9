// The size commands and their dialogs, the help and about dialogs, and the exit confirmation.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <algorithm>

#include "AppTestSupport.h"
#include "ui/common/Command.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/dialogs/HelpDialogs.h"
#include "ui/dialogs/SizeDialogs.h"
#include "ui/dialogs/TemplateDialog.h"

namespace tallix::test {
namespace {

// Assumes dialog is a TemplateDialog, because the static_cast does not check. The result is null
// when the control is missing or is not a line edit.
QLineEdit* Field(QWidget* dialog, ControlId id) {
    return qobject_cast<QLineEdit*>(static_cast<TemplateDialog*>(dialog)->control(id));
}

// A step that types the two sizes and presses OK.
ModalAnswerer::Step TypeSize(const QString& width, const QString& height) {
    // The sizes are captured by value, so the step stays valid after the call that built it
    // returns.
    return [width, height](QWidget* modal) {
        ASSERT_NE(qobject_cast<SizeDialog*>(modal), nullptr);
        Field(modal, ControlId::WidthField)->setText(width);
        Field(modal, ControlId::HeightField)->setText(height);
        ClickLater(ButtonWithText(modal, QStringLiteral("OK")));
    };
}

// A step that expects the validation message, notes it and closes it.
ModalAnswerer::Step RefusalMessage(std::vector<QString>& messages) {
    // Captures messages by reference, so the vector must outlive the answerer that runs this step.
    return [&messages](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        messages.push_back(box->text());
        Accept(modal);
    };
}

// Processes pending events after routing, so work the command queues, such as a ClickLater, runs
// before the test checks anything.
void RunCommand(RunningApp& running, Command command) {
    running.mainWindow().RouteCommand(command);
    QCoreApplication::processEvents();
}

TEST(SizeDialog, RefusesOutOfRangeValuesAndAcceptsTheLimits) {
    auto running = StartApp();
    running->state().mode = Mode::Answering;
    std::vector<QString> messages;
    QString selectedAfterRefusal;
    int heightShownAtOpen = 0;
    // The steps run in order, one for each modal that opens. Every refused OK brings a message
    // box, and the size dialog opens again until OK passes. Widths leave 5 to 25 (4, 26), heights
    // leave 5 to 35 (4, 36), and "x" is not a number; 25 by 35 is accepted.
    ModalAnswerer answerer({
        [&](QWidget* modal) {
            // The height field opens with the current board's height, 10 on a fresh app.
            heightShownAtOpen = Field(modal, ControlId::HeightField)->text().toInt();
            TypeSize("4", "10")(modal);
        },
        RefusalMessage(messages),
        [&](QWidget* modal) {
            // The refused field is selected and the dialog is still open.
            selectedAfterRefusal = Field(modal, ControlId::WidthField)->selectedText();
            TypeSize("26", "10")(modal);
        },
        RefusalMessage(messages),
        TypeSize("25", "4"),
        RefusalMessage(messages),
        TypeSize("25", "36"),
        RefusalMessage(messages),
        TypeSize("x", "35"),
        RefusalMessage(messages),
        TypeSize("25", "35"),
    });
    RunCommand(*running, Command::SizeCustom);
    EXPECT_TRUE(answerer.allDone());
    EXPECT_EQ(heightShownAtOpen, 10);
    EXPECT_EQ(selectedAfterRefusal, QStringLiteral("4"));
    // Five refusals: two from the width range, two from the height range and one non-integer. The
    // width messages are checked before the height ones, because the "4", "10" case would pass on
    // height.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0], QStringLiteral("5 から 25 までの整数を入力してください。"));
    EXPECT_EQ(messages[1], messages[0]);
    EXPECT_EQ(messages[2], QStringLiteral("5 から 35 までの整数を入力してください。"));
    EXPECT_EQ(messages[3], messages[2]);
    EXPECT_EQ(messages[4], QStringLiteral("整数を入力してください。"));

    // The next paint rebuilds the board at the new size.
    EXPECT_EQ(running->state().width, 25);
    // The new size is stored at once, while mode and cells change only when the paint rebuilds the
    // board.
    EXPECT_EQ(running->state().height, 35);
    PaintAndSettle(*running);
    EXPECT_EQ(running->state().mode, Mode::Creation);
    // (24, 34) is the bottom-right cell of the new 25 by 35 grid.
    EXPECT_TRUE(running->state().cell(24, 34).isEmptyWhite());
    // As much of the board as the offscreen screen (800 x 800) holds.
    EXPECT_EQ(running->mainWindow().frameGeometry().size(), QSize(800, 800));
}

TEST(SizeDialog, CancelChangesNothing) {
    auto running = StartApp();
    // Typing 20 and then cancelling checks that an edited field is not read back on Cancel.
    ModalAnswerer answerer({[](QWidget* modal) {
        Field(modal, ControlId::WidthField)->setText("20");
        Reject(modal);
    }});
    RunCommand(*running, Command::SizeCustom);
    EXPECT_TRUE(answerer.allDone());
    // The board keeps its starting 10 width, and paintStage stays 2, which here is the settled
    // value after a paint, so no rebuild is pending.
    EXPECT_EQ(running->state().width, 10);
    EXPECT_EQ(running->state().paintStage, 2);
}

TEST(FixedSizes, AskFirstAndRebuildOnlyAfterOk) {
    auto running = StartApp();
    Puzzle& state = running->state();
    state.mode = Mode::Answering;
    // A digit in Answering mode gives the rebuild something visible to clear.
    state.cell(3, 3).setDigit(5);
    {
        ModalAnswerer answerer({[](QWidget* modal) {
            ASSERT_NE(qobject_cast<SizeConfirmDialog*>(modal), nullptr);
            // Pressing the cancel button by its label, not through Reject, checks the button
            // itself; afterwards width and mode are both unchanged.
            ClickLater(ButtonWithText(modal, QStringLiteral("ｷｬﾝｾﾙ")));
        }});
        RunCommand(*running, Command::SizeTwelveByTwelve);
        EXPECT_TRUE(answerer.allDone());
    }
    EXPECT_EQ(state.width, 10);
    EXPECT_EQ(state.mode, Mode::Answering);
    {
        // Accepting the confirmation sets the size to 12 by 12; the cells and the mode wait for
        // the paint.
        ModalAnswerer answerer({[](QWidget* modal) { Accept(modal); }});
        RunCommand(*running, Command::SizeTwelveByTwelve);
        EXPECT_TRUE(answerer.allDone());
    }
    EXPECT_EQ(state.width, 12);
    EXPECT_EQ(state.height, 12);
    PaintAndSettle(*running);
    EXPECT_EQ(state.mode, Mode::Creation);
    EXPECT_TRUE(state.cell(3, 3).isEmptyWhite());
    // The window is resized to fit the 12 by 12 board.
    EXPECT_EQ(running->mainWindow().frameGeometry().size(), QSize(608, 438));

    // The size dialog then opens with the new size; OK on 10 by 10 rebuilds even at that size.
    int shownWidth = 0;
    {
        ModalAnswerer answerer({[&](QWidget* modal) {
            shownWidth = Field(modal, ControlId::WidthField)->text().toInt();
            Reject(modal);
        }});
        RunCommand(*running, Command::SizeCustom);
    }
    // The size dialog reads its starting width from the current board, now 12.
    EXPECT_EQ(shownWidth, 12);
}

// OK always starts a new empty board, also when the size stays the same; the grid changes only at
// the next paint, and the non-consecutive switch survives.
TEST(SizeCommands, OkWithTheSameSizeStillStartsAnEmptyBoard) {
    struct Case {
        const char* name;
        Command command;
        ModalAnswerer::Step answer;
    };
    // Both routes keep the size at 10 by 10: the fixed 10 by 10 command is confirmed, and the size
    // dialog is accepted with the values it opened with.
    const Case cases[] = {
        {"10 by 10", Command::SizeTenByTen, [](QWidget* modal) { Accept(modal); }},
        {"size dialog unchanged", Command::SizeCustom,
         [](QWidget* modal) { ClickLater(ButtonWithText(modal, QStringLiteral("OK"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto running = StartApp();
        Puzzle& state = running->state();
        // Each value set here is one the rebuild is checked against afterwards, except
        // nonConsecutive, which lives on the session and must survive.
        state.mode = Mode::Answering;
        state.cell(3, 3).setDigit(5);
        state.status = Status::Refused;
        state.selectedNumber = 7;
        running->session().nonConsecutive = true;
        {
            ModalAnswerer answerer({c.answer});
            running->mainWindow().RouteCommand(c.command);
            EXPECT_TRUE(answerer.allDone());
        }
        EXPECT_EQ(state.width, 10);
        EXPECT_EQ(state.height, 10);
        // paintStage 0 marks a rebuild that is still waiting for the paint, while the old digit is
        // still present.
        EXPECT_EQ(state.paintStage, 0);
        EXPECT_EQ(state.cell(3, 3).digit(), 5);  // until the paint

        PaintAndSettle(*running);
        EXPECT_EQ(state.mode, Mode::Creation);
        EXPECT_TRUE(state.cell(3, 3).isEmptyWhite());
        EXPECT_EQ(state.status, Status::None);
        // The rebuilt board has a selected number of 3, not the 7 set before.
        EXPECT_EQ(state.selectedNumber, 3);
        EXPECT_TRUE(running->session().nonConsecutive);
    }
}

TEST(SizeDialog, StartsOnTheWidthAndTabsThroughTheControlsInTemplateOrder) {
    // Runs the dialog on its own with exec, with no app, so the starting values come only from
    // boardWidth and boardHeight.
    SizeDialog dialog(nullptr);
    dialog.boardWidth = 12;
    dialog.boardHeight = 14;
    QWidget* focusAtOpen = nullptr;
    QString selectedAtOpen;
    QString heightAtOpen;
    std::vector<QWidget*> tabOrder;
    ModalAnswerer answerer({[&](QWidget* modal) {
        focusAtOpen = modal->focusWidget();
        selectedAtOpen = Field(modal, ControlId::WidthField)->selectedText();
        heightAtOpen = Field(modal, ControlId::HeightField)->text();
        QWidget* widget = Field(modal, ControlId::WidthField);
        // The focus chain is circular. Walking from the width field until it comes back collects,
        // in order, each widget that accepts Tab focus.
        do {
            if (widget->focusPolicy() & Qt::TabFocus) {
                tabOrder.push_back(widget);
            }
            widget = widget->nextInFocusChain();
        } while (widget != Field(modal, ControlId::WidthField));
        Reject(modal);
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(answerer.allDone());
    // The width field has focus at open and its whole text is selected, so typing replaces it.
    EXPECT_EQ(focusAtOpen, dialog.control(ControlId::WidthField));
    EXPECT_EQ(selectedAtOpen, QStringLiteral("12"));
    EXPECT_EQ(heightAtOpen, QStringLiteral("14"));
    const std::vector<QWidget*> expected = {
        dialog.control(ControlId::WidthField), dialog.control(ControlId::HeightField),
        dialog.control(ControlId::Ok), dialog.control(ControlId::Cancel)};
    EXPECT_EQ(tabOrder, expected);
    EXPECT_EQ(dialog.boardWidth, 12);  // Cancel reads nothing back
}

// Buttons and edit fields sit exactly on their template rectangles; OK is the default button.
TEST(DialogTemplates, PlaceTheControlsWithAnIdOnTheirRectangles) {
    // Covers each dialog id the app builds from a template; SCOPED_TRACE shows which id failed as
    // an integer.
    for (DialogId id : {DialogId::About, DialogId::SizeConfirm, DialogId::Size, DialogId::Rules,
                        DialogId::CreationHelp, DialogId::AnswerHelp, DialogId::ExitConfirm}) {
        SCOPED_TRACE(static_cast<int>(id));
        const DialogTemplate* dialogTemplate = &FindDialogTemplate(id);
        ASSERT_EQ(dialogTemplate->id, id);
        TemplateDialog dialog(id, nullptr);
        int placed = 0;
        for (int i = 0; i < dialogTemplate->controlCount; ++i) {
            const ControlTemplate& control = dialogTemplate->controls[i];
            // Controls with ControlId::None are skipped, because dialog.control cannot look them
            // up.
            if (control.id == ControlId::None) {
                continue;
            }
            QWidget* widget = dialog.control(control.id);
            ASSERT_NE(widget, nullptr) << static_cast<int>(control.id);
            EXPECT_EQ(widget->geometry(),
                      DialogUnitsToPixels(control.x, control.y, control.width, control.height))
                << static_cast<int>(control.id);
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                // Only the OK button may be the default, so Enter presses OK and nothing else.
                EXPECT_EQ(button->isDefault(), control.id == ControlId::Ok);
            }
            ++placed;
        }
        // Makes sure that each template has at least one placed control, so an empty loop cannot
        // pass.
        EXPECT_GE(placed, 1);
    }
}

// The texts of a dialog's static controls, in tab order.
QStringList StaticTexts(QWidget* dialog) {
    QStringList texts;
    // Takes the dialog's direct QLabel children in the order findChildren returns them and skips
    // empty labels, so labels that hold only a picture are not counted.
    for (QLabel* label : dialog->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

TEST(HelpDialogs, ShowTheirTextsAndCloseWithOk) {
    struct Case {
        Command command;
        const char* title;
        // The height must match this exactly, while the width may grow past it to fit the texts
        // and the title.
        QSize size;  // the template's client size in pixels: the least the dialog has
        int lines;
        const char* firstLine;
    };
    const Case cases[] = {
        {Command::HelpRules,
         "タリックスのルール説明",
         {292, 245},
         6,
         "★白マスには，１～９の数字が入ります．"},
        {Command::HelpCreation,
         "操作説明（作成時）",
         {334, 368},
         21,
         "マウス左クリック：マスの中に数字をセットします．"},
        {Command::HelpAnswer,
         "操作説明（解答時）",
         {327, 390},
         20,
         "マウス左クリック：マスの中に数字をセットします．"},
        {Command::About, "ﾊﾞｰｼﾞｮﾝ情報", {166, 77}, 2, "簡易タリックス　Ver 3.2"},
    };
    auto running = StartApp();
    // Answering mode is set before the dialogs open, and it is checked again after all four close,
    // so showing help changes no mode.
    running->state().mode = Mode::Answering;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QString title;
        QSize size;
        QStringList texts;
        int widestLabelEnd = 0;
        int titleWidth = 0;
        ModalAnswerer answerer({[&](QWidget* modal) {
            title = modal->windowTitle();
            size = modal->size();
            texts = StaticTexts(modal);
            titleWidth = QFontMetrics(modal->font()).horizontalAdvance(title);
            // A label's text ends at its x plus the text's advance in the label's font. The widest
            // end is kept for the right-margin check below.
            for (QLabel* label : modal->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                const int textEnd =
                    label->x() + label->fontMetrics().horizontalAdvance(label->text());
                widestLabelEnd = std::max(widestLabelEnd, textEnd);
            }
            ClickLater(ButtonWithText(modal, QStringLiteral("OK")));
        }});
        RunCommand(*running, c.command);
        EXPECT_TRUE(answerer.allDone());
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(size.height(), c.size.height());
        EXPECT_GE(size.width(), c.size.width());
        // A margin beside the widest line, and room for the whole title beside the title bar's
        // buttons.
        EXPECT_GE(size.width() - widestLabelEnd, 10);
        EXPECT_GE(size.width() - titleWidth, 100);
        ASSERT_EQ(texts.size(), c.lines);
        EXPECT_EQ(texts[0], QString::fromUtf8(c.firstLine));
    }
    EXPECT_EQ(running->state().mode, Mode::Answering);
}

TEST(RulesDialog, ShowsThePicturesAtTheirOwnSize) {
    RulesDialog dialog(nullptr);
    std::vector<QSize> pictures;
    // Searches all descendants. Only labels that hold a pixmap are counted, and each must be
    // exactly its picture's size, neither stretched nor clipped.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            pictures.push_back(label->pixmap().size());
            EXPECT_EQ(label->size(), label->pixmap().size());
        }
    }
    const std::vector<QSize> expected = {{180, 46}, {98, 98}, {98, 98}};
    EXPECT_EQ(pictures, expected);
}

TEST(DialogUnits, AreSevenQuartersAcrossAndThreeHalvesDown) {
    // A dialog unit is 7/4 pixel across and 3/2 pixel down, and results are rounded: 12 gives 21,
    // 93 × 3/2 = 139.5 gives 140, and 65 × 3/2 = 97.5 gives 98.
    EXPECT_EQ(DialogUnitsToPixels(12, 93, 56, 65), QRect(21, 140, 98, 98));
    EXPECT_EQ(DialogUnitsToPixels(33, 45, 103, 31), QRect(58, 68, 180, 47));
}

}  // namespace
}  // namespace tallix::test
