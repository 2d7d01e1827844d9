// The print items reach the print commands: each opens its dialog, and Cancel ends it.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "ui/common/Command.h"

namespace tallix::test {
namespace {

TEST(PrintItems, OpenTheirDialogs) {
    struct Case {
        Command command;
        const char* dialogClass;
    };
    const Case cases[] = {
        {Command::Print, "QPrintDialog"},
        {Command::PrintPreview, "QPrintPreviewDialog"},
        {Command::PrinterSetup, "QPageSetupDialog"},
    };
    auto running = StartApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        QString shown;
        // A fresh answerer is made for each case, so each command meets exactly one step. The step
        // records the modal's class name and then rejects it.
        ModalAnswerer answerer({[&](QWidget* modal) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            Reject(modal);
        }});
        EXPECT_TRUE(running->mainWindow().RouteCommand(c.command));
        // allDone confirms that the modal actually appeared and was answered.
        EXPECT_TRUE(answerer.allDone());
        EXPECT_EQ(shown, QString::fromLatin1(c.dialogClass));
    }
    // Cancelling all three dialogs must leave the puzzle's status as it was.
    EXPECT_EQ(running->state().status, Status::None);
}

}  // namespace
}  // namespace tallix::test
