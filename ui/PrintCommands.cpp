/*
 * Prints, previews and exports the puzzle page through Qt's printing classes. A single
 * PrintService, created on first use, keeps one QPrinter, so settings chosen in the page setup and
 * print dialogs carry over to later prints and previews. Every output goes through PrintPageTo,
 * which gives the painter to DrawPrintedPage at the printer's resolution. WritePdf uses its own
 * printer instead: it writes an A4 PDF to a temporary file beside the target and renames it into
 * place only once the file ends like a PDF.
 */
#include "ui/PrintCommands.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/PrintPage.h"

namespace tallix {

namespace {

const QString kDocumentName = QStringLiteral("簡易タリックス");

void SetDocumentNames(QPrinter& printer) {
    printer.setDocName(kDocumentName);
    printer.setCreator(QStringLiteral("Tallix"));
}

// A complete PDF ends with its end-of-file marker; a file cut short by a failed write does not.
bool EndsLikePdf(const QString& path) {
    QFile file(path);
    // A file under 5 bytes cannot hold the marker. Only the last 64 bytes are read, so the check
    // stays cheap on large files.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 5) {
        return false;
    }
    const qint64 tail = std::min<qint64>(file.size(), 64);
    file.seek(file.size() - tail);
    return file.read(tail).contains("%%EOF");
}

std::string Describe(const std::string& path, const std::string& reason) {
    return path + ": " + reason;
}

}  // namespace

bool PrintPageTo(const PuzzleState& state, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    DrawPrintedPage(state, painter, printer.resolution());
    // A painter that began but fails to end also counts as a failed print.
    return painter.end();
}

PrintService::PrintService() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    SetDocumentNames(*printer_);
}

PrintService::~PrintService() = default;

bool PrintService::SetUpPrinter(QWidget* parent) {
    QPageSetupDialog dialog(printer_.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintService::PrintPuzzle(const PuzzleState& state, QWidget* parent) {
    QPrintDialog dialog(printer_.get(), parent);
    // Page range, current page and selection are switched off, and the range is fixed at 1..1,
    // because there is only one page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    return PrintOnPrinter(state, parent);
}

bool PrintService::PrintOnPrinter(const PuzzleState& state, QWidget* parent) {
    if (!PrintPageTo(state, *printer_)) {
        QMessageBox::warning(parent, kDocumentName, QStringLiteral("印刷できませんでした。"));
        return false;
    }
    return true;
}

void PrintService::PreviewPuzzle(const PuzzleState& state, QWidget* parent) {
    QPrintPreviewDialog dialog(printer_.get(), parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&state](QPrinter* printer) { PrintPageTo(state, *printer); });
    dialog.exec();
}

namespace {
// Owned here rather than by any widget; DestroyApplicationPrintService deletes it.
PrintService* applicationService = nullptr;

void DestroyApplicationPrintService() {
    delete applicationService;
    applicationService = nullptr;
}
}  // namespace

PrintService& ApplicationPrintService() {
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

bool PrintPuzzle(const PuzzleState& state, QWidget* parent) {
    return ApplicationPrintService().PrintPuzzle(state, parent);
}

void PreviewPuzzle(const PuzzleState& state, QWidget* parent) {
    ApplicationPrintService().PreviewPuzzle(state, parent);
}

bool WritePdf(const PuzzleState& state, const std::string& path, std::string* error) {
    // Every failure returns false. The message is path, then reason, and it is written only when
    // the caller passed somewhere to put it.
    auto fail = [&](const std::string& reason) {
        if (error != nullptr) {
            *error = Describe(path, reason);
        }
        return false;
    };
    const QString target = QString::fromStdString(path);
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir()) {
        return fail("is a directory");
    }
    // The temporary file is created in the target's own directory so the final rename moves it
    // within one directory. The leading dot hides it, and QTemporaryFile replaces XXXXXX with a
    // unique suffix.
    QTemporaryFile temporary(targetInfo.absolutePath() + QStringLiteral("/.") +
                             targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        return fail("cannot create a file in " +
                    QDir::toNativeSeparators(targetInfo.absolutePath()).toStdString() + ": " +
                    temporary.errorString().toStdString());
    }
    // Closed at once: only the name is reserved, and the printer then writes the file itself.
    temporary.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(temporary.fileName());
    SetDocumentNames(printer);
    // On either failure, auto-remove is still on, so the partial temporary file is deleted when it
    // goes out of scope.
    if (!PrintPageTo(state, printer) || !EndsLikePdf(temporary.fileName())) {
        return fail("the PDF could not be written");
    }
    // A temporary file is private to its owner; the PDF is an ordinary file.
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                             QFile::ReadOther);
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(target);
    // On failure, the reason is the system's message for errno, placed after the path.
    if (std::rename(from.constData(), to.constData()) != 0) {
        return fail(std::strerror(errno));
    }
    temporary.setAutoRemove(false);  // it has become the target
    return true;
}

}  // namespace tallix
