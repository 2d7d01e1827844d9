// The print, print preview and printer setup dialogs, answered from a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "model/board/Puzzle.h"
#include "support/BoardText.h"
#include "ui/files/PrintCommands.h"

namespace tallix::test {
namespace {

// Runs answer on the modal dialog that the next exec() opens (polling until it is up).
void WhenModal(std::function<void(QDialog*)> answer, int triesLeft = 500) {
    // The first try is queued for the next turn of the event loop and each retry waits 10 ms, so
    // with 500 tries the poll gives up after about five seconds and answer is then never called.
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [answer, triesLeft]() {
        // The timer fires inside the event loop that the dialog's exec() runs, so the dialog is
        // found there; WhenModal must therefore be called before the blocking call, which returns
        // only once the dialog is closed.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            answer(dialog);
        } else if (triesLeft > 0) {
            WhenModal(answer, triesLeft - 1);
        }
    });
}

Puzzle SmallBoard() {
    Puzzle state;
    DrawBoard(state, {
                         "# # # # #",
                         "# 4 . . .",
                         "# . . . .",
                         "# . . . .",
                         "# . . . .",
                     });
    return state;
}

// Each page object is tagged "/Type /Page", but the page tree's "/Type /Pages" matches the same 11
// characters, so 12 are taken and a trailing 's' drops that match; the search resumes one byte
// further each time.
int CountPages(const QByteArray& pdf) {
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1)) {
        if (!pdf.mid(at, 12).endsWith('s')) {
            ++pages;  // "/Type /Pages" is the page tree, not a page
        }
    }
    return pages;
}

TEST(PrintDialogs, PreviewShowsOnePageAndClosesOnReject) {
    PrintService service;
    const Puzzle state = SmallBoard();
    int pages = -1;
    WhenModal([&](QDialog* dialog) {
        ASSERT_NE(qobject_cast<QPrintPreviewDialog*>(dialog), nullptr);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // Renders the pages now, so pageCount reports the board's pages before the dialog is
        // rejected.
        preview->updatePreview();
        pages = preview->pageCount();
        dialog->reject();
    });
    // Blocks until the callback rejects the dialog; pages still at -1 would mean the dialog was
    // never found.
    service.PreviewPuzzle(state, nullptr);
    EXPECT_EQ(pages, 1);
}

TEST(PrintDialogs, PrintWritesOnePageOnOkAndNothingOnCancel) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrintService service;
    // PDF output to a temporary file lets the test read what was printed without a real printer.
    service.printer().setOutputFormat(QPrinter::PdfFormat);
    const QString out = dir.filePath("printed.pdf");
    service.printer().setOutputFileName(out);

    WhenModal([](QDialog* dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
        dialog->reject();
    });
    // Cancel reports false and must leave no output file behind.
    EXPECT_FALSE(service.PrintPuzzle(SmallBoard(), nullptr));
    EXPECT_FALSE(QFile::exists(out));

    QPrinter* seen = nullptr;
    WhenModal([&](QDialog* dialog) {
        seen = qobject_cast<QPrintDialog*>(dialog)->printer();
        dialog->accept();
    });
    EXPECT_TRUE(service.PrintPuzzle(SmallBoard(), nullptr));
    // The accepted dialog printed to this printer, so its PDF settings above apply.
    EXPECT_EQ(seen, &service.printer());  // the dialog works on the service's one printer
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(CountPages(file.readAll()), 1);
}

TEST(PrintDialogs, SetupChoicesStayWithThePrinter) {
    PrintService service;
    WhenModal([](QDialog* dialog) {
        EXPECT_NE(qobject_cast<QPageSetupDialog*>(dialog), nullptr);
        dialog->reject();
    });
    EXPECT_FALSE(service.SetUpPrinter(nullptr));

    // An orientation set before the dialog opens is shown in it, and accepting keeps it on the
    // printer.
    service.printer().setPageOrientation(QPageLayout::Landscape);
    QPageLayout::Orientation shown = QPageLayout::Portrait;
    WhenModal([&](QDialog* dialog) {
        shown = qobject_cast<QPageSetupDialog*>(dialog)->printer()->pageLayout().orientation();
        dialog->accept();
    });
    EXPECT_TRUE(service.SetUpPrinter(nullptr));
    EXPECT_EQ(shown, QPageLayout::Landscape);
    EXPECT_EQ(service.printer().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(PrintDialogs, TheApplicationKeepsOnePrinter) {
    // Both calls hand back one and the same service object.
    EXPECT_EQ(&ApplicationPrintService(), &ApplicationPrintService());
    WhenModal([](QDialog* dialog) { dialog->reject(); });
    // The free function opens the setup dialog on that shared service and reports the rejection as
    // false.
    EXPECT_FALSE(SetUpPrinter(nullptr));
}

}  // namespace
}  // namespace tallix::test
