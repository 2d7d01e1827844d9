/*
 * Keeps one QPrinter for the application behind PrintService and puts the puzzle's page on it.
 * Setup, print and preview all use that printer, and print and preview both draw through
 * PrintPageTo. The free functions reach the service through ApplicationPrintService. That function
 * creates the service on its first call and registers its deletion as a post routine.
 */
#include "ui/files/PrintCommands.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "draw/PrintPage.h"
#include "ui/common/StringTable.h"

namespace tallix {

namespace {

void SetDocumentNames(QPrinter& printer) {
    printer.setDocName(UiString(UiText::AppTitle));
    printer.setCreator(QStringLiteral("Tallix"));
}

}  // namespace

bool PrintPageTo(const Puzzle& state, QPrinter& printer) {
    QPainter painter;
    // begin fails when the printer cannot be started, and nothing is drawn then.
    if (!painter.begin(&printer)) {
        return false;
    }
    // The page is laid out for the printer's resolution in dots per inch.
    DrawPrintedPage(state, painter, printer.resolution());
    return painter.end();
}

// HighResolution takes the printer's own resolution rather than the screen's.
PrintService::PrintService() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    SetDocumentNames(*printer_);
}

PrintService::~PrintService() = default;

bool PrintService::SetUpPrinter(QWidget* parent) {
    QPageSetupDialog dialog(printer_.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintService::PrintPuzzle(const Puzzle& state, QWidget* parent) {
    QPrintDialog dialog(printer_.get(), parent);
    // Page ranges, current page and selection are switched off and the range is fixed to 1..1, as
    // the puzzle prints on one page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    return PrintOnPrinter(state, parent);
}

bool PrintService::PrintOnPrinter(const Puzzle& state, QWidget* parent) {
    if (!PrintPageTo(state, *printer_)) {
        QMessageBox::warning(parent, UiString(UiText::AppTitle), UiString(UiText::PrintFailed));
        return false;
    }
    return true;
}

void PrintService::PreviewPuzzle(const Puzzle& state, QWidget* parent) {
    QPrintPreviewDialog dialog(printer_.get(), parent);
    // Each repaint of the preview draws the page anew; state is captured by reference, which holds
    // because exec blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&state](QPrinter* printer) { PrintPageTo(state, *printer); });
    dialog.exec();
}

namespace {
PrintService* applicationService = nullptr;

void DestroyApplicationPrintService() {
    // The pointer is reset, so a later call to ApplicationPrintService would create a new service
    // and register it again.
    delete applicationService;
    applicationService = nullptr;
}
}  // namespace

PrintService& ApplicationPrintService() {
    // Created on the first print command, so a QApplication must exist by then.
    if (applicationService == nullptr) {
        applicationService = new PrintService;
        // Post routines run while the application object is being destroyed, before the
        // printing plugins go away.
        qAddPostRoutine(DestroyApplicationPrintService);
    }
    return *applicationService;
}

bool SetUpPrinter(QWidget* parent) {
    return ApplicationPrintService().SetUpPrinter(parent);
}

bool PrintPuzzle(const Puzzle& state, QWidget* parent) {
    return ApplicationPrintService().PrintPuzzle(state, parent);
}

void PreviewPuzzle(const Puzzle& state, QWidget* parent) {
    ApplicationPrintService().PreviewPuzzle(state, parent);
}

}  // namespace tallix
