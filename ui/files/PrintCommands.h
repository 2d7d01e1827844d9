// The print commands: printer setup, print and print preview.
// One printer lives as long as the application, so the choices made in the setup dialog and the
// print dialog carry over to the next print.
#pragma once

#include <memory>

#include "model/board/Puzzle.h"

class QPrinter;
class QWidget;

namespace tallix {

// Puts the page on a printer that is ready to print: one page (as many copies as were asked for
// when the printer cannot make copies itself). False when the printer could not be started.
bool PrintPageTo(const Puzzle& state, QPrinter& printer);

// Owns the printer of the application.
class PrintService {
  public:
    PrintService();
    ~PrintService();
    PrintService(const PrintService&) = delete;
    PrintService& operator=(const PrintService&) = delete;

    QPrinter& printer() { return *printer_; }

    // Printer setup: the page setup dialog; true when it ended with OK.
    bool SetUpPrinter(QWidget* parent);
    // Print: the print dialog, then the page. True when the page was printed; false when the
    // dialog was cancelled or the printer failed (the user was told).
    bool PrintPuzzle(const Puzzle& state, QWidget* parent);
    // Print preview: the same page in the preview dialog, which can print it too.
    void PreviewPuzzle(const Puzzle& state, QWidget* parent);

  private:
    // The page on the printer as last set up; a failure is shown.
    bool PrintOnPrinter(const Puzzle& state, QWidget* parent);

    std::unique_ptr<QPrinter> printer_;
};

// The application's print service, created on first use and destroyed with the application
// object. Needs a QApplication.
PrintService& ApplicationPrintService();

// The same commands on the application's print service.
bool SetUpPrinter(QWidget* parent);
bool PrintPuzzle(const Puzzle& state, QWidget* parent);
void PreviewPuzzle(const Puzzle& state, QWidget* parent);

}  // namespace tallix
