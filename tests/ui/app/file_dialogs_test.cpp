// The real file dialogs: their settings, and the folder they open in.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"

namespace tallix::test {
namespace {

TEST(QtFileDialogs, AskBeforeReplacingAndOpenWhereTheLastFileWasChosen) {
    QTemporaryDir folder;
    QtFileDialogs dialogs;
    const FileDialogRequest request{QStringLiteral("Data Files (*.sum)"), QStringLiteral("sum"), {}};

    QStringList filters;
    bool confirmsOverwrite = false;
    QString chosen;
    {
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
            openedIn = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
            Reject(modal);
        }});
        EXPECT_TRUE(dialogs.ChooseFileToOpen(nullptr, request).isEmpty());
        EXPECT_TRUE(answerer.allDone());
    }
    EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());
}

// With several filters the chosen one is reported, and a name typed without a suffix takes the
// suffix of that filter.
TEST(QtFileDialogs, ReportTheChosenFilterAndAddItsSuffix) {
    QTemporaryDir folder;
    QtFileDialogs dialogs;
    const FileDialogRequest request{QStringLiteral("PNG (*.png);;SVG (*.svg)"),
                                    QStringLiteral("png"), {}};
    ModalAnswerer answerer({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters().size(), 2);
        // As the user picks it: the arrow key on the filter list.
        auto* filterList = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(filterList, nullptr);
        QTest::keyClick(filterList, Qt::Key_Down);
        dialog->selectFile(folder.filePath("picture"));
        Accept(modal);
    }});
    QString filter;
    EXPECT_EQ(dialogs.ChooseFileAndFilterToSave(nullptr, request, filter),
              folder.filePath("picture.svg"));
    EXPECT_TRUE(answerer.allDone());
    EXPECT_EQ(filter, QStringLiteral("SVG (*.svg)"));
}

}  // namespace
}  // namespace tallix::test
