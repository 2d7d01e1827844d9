// The real file dialogs: their settings, and the folder they open in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "AppTestSupport.h"

namespace tallix::test {
namespace {

// Both dialogs are run on the same QtFileDialogs object, save first and then open, because the
// name accepted in the save dialog decides the folder the open dialog is expected to start in.
TEST(QtFileDialogs, AskBeforeReplacingAndOpenWhereTheLastFileWasChosen) {
    QTemporaryDir folder;
    QtFileDialogs dialogs;
    const FileDialogRequest request{QStringLiteral("Data Files (*.sum)"), QStringLiteral("sum")};

    QStringList filters;
    bool confirmsOverwrite = false;
    QString chosen;
    {
        // The answerer hands the modal save dialog to this handler, which records its filters and
        // overwrite option, types a name without an extension and accepts it.
        ModalAnswerer answerer({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(folder.filePath("typed"));
            Accept(modal);
        }});
        chosen = dialogs.ChooseFileToSave(nullptr, request);
        EXPECT_TRUE(answerer.allDone());
    }
    EXPECT_EQ(filters, QStringList{request.filter});
    EXPECT_TRUE(confirmsOverwrite);
    EXPECT_EQ(chosen, folder.filePath("typed.sum"));  // the default extension is added

    QString openedIn;
    {
        ModalAnswerer answerer({[&](QWidget* modal) {
            // The open dialog is cancelled once its folder is read, so an empty path must come
            // back.
            openedIn = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
            Reject(modal);
        }});
        EXPECT_TRUE(dialogs.ChooseFileToOpen(nullptr, request).isEmpty());
        EXPECT_TRUE(answerer.allDone());
    }
    EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());
}

}  // namespace
}  // namespace tallix::test
