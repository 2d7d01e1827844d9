// The print items reach the print commands: each opens its dialog, and Cancel ends it.
#include <gtest/gtest.h>

#include "app_test_support.h"
#include "ui/CommandIds.h"

namespace tallix::testing {
namespace {

// Each print command must report that it was handled and show exactly one modal dialog of the
// listed class. The answerer rejects that dialog, as Cancel would.
TEST(PrintItems, OpenTheirDialogs) {
    struct Case {
        int command;
        const char* dialogClass;
    };
    const Case cases[] = {
        {ID_FILE_PRINT, "QPrintDialog"},
        {ID_FILE_PRINT_PREVIEW, "QPrintPreviewDialog"},
        {ID_FILE_PRINT_SETUP, "QPageSetupDialog"},
    };
    auto running = StartApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        QString shown;
        ModalAnswerer answerer({[&](QWidget* modal) {
            // className gives the most-derived class registered with Qt's meta-object system, so a
            // subclass of the expected dialog would not match.
            shown = QString::fromLatin1(modal->metaObject()->className());
            Reject(modal);
        }});
        EXPECT_TRUE(running->frame().RouteCommand(c.command));
        EXPECT_TRUE(answerer.allDone());
        EXPECT_EQ(shown, QString::fromLatin1(c.dialogClass));
    }
    // After three cancelled dialogs the puzzle status is still 0.
    EXPECT_EQ(running->state().status, 0);
}

}  // namespace
}  // namespace tallix::testing
