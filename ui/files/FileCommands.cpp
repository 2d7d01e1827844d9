/*
 * Runs the file menu's commands. HandleCommand dispatches through kFileCommands. Each command asks
 * FileDialogs for a path and moves the puzzle between the PuzzleOwner and the .sum reader, the
 * .sum writer or the text export. The print commands pass the puzzle to the application's print
 * service. lastFolder_ is written by OpenFile and WriteTo on success and read by
 * SuggestedSavePath. Paths go to the model as local bytes from LocalPath, and reasons come back in
 * the local encoding.
 */
#include "ui/files/FileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "draw/WindowServices.h"
#include "model/board/Puzzle.h"
#include "model/files/PuzzleFile.h"
#include "model/play/BoardOperations.h"
#include "ui/common/PuzzleOwner.h"
#include "ui/common/StringTable.h"
#include "ui/files/FileDialogs.h"
#include "ui/files/PrintCommands.h"

namespace tallix {
namespace {

const CommandEntry<FileCommands> kFileCommands[] = {
    {Command::OpenPuzzle, &FileCommands::OpenPuzzle},
    {Command::SavePuzzle, &FileCommands::Save},
    {Command::SavePuzzleAs, &FileCommands::SaveAs},
    {Command::SaveText, &FileCommands::SaveAsText},
    {Command::Print, &FileCommands::PrintPuzzleNow},
    {Command::PrintPreview, &FileCommands::ShowPrintPreview},
    {Command::PrinterSetup, &FileCommands::OpenPrinterSetup},
};

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The failure message: what failed, then the reader's or writer's reason, which names the file.
QString FailureMessage(UiText headline, const QString& path, const std::string& reason) {
    QString detail = QString::fromLocal8Bit(reason.c_str());
    // The path is added only when the reason does not already name the file; e.g. for /a/b.sum,
    // the reason "cannot open b.sum" stands alone, while an empty reason gives just the path.
    if (!detail.contains(QFileInfo(path).fileName())) {
        detail = path + (detail.isEmpty() ? QString() : QStringLiteral("\n") + detail);
    }
    return UiString(headline) + QStringLiteral("\n\n") + detail;
}

}  // namespace

FileCommands::FileCommands(PuzzleOwner& puzzle, WindowServices& view, FileDialogs& dialogs,
                           QWidget* owner)
    : puzzle_(puzzle), view_(view), dialogs_(dialogs), owner_(owner) {}

bool FileCommands::HandleCommand(Command command) {
    return DispatchCommand(*this, kFileCommands, command);
}

void FileCommands::OpenPuzzle() {
    const QString path = dialogs_.ChooseFileToOpen(
        owner_, {UiString(UiText::DataFilter), QStringLiteral("sum"), {}});
    if (!path.isEmpty()) {
        OpenFile(LocalPath(path), false);
    }
}

// The question comes after the read: a file that cannot be read leaves the board as it was, so
// there is nothing to ask about.
void FileCommands::OpenFile(const std::string& path, bool fromCommandLine) {
    // LoadPuzzle fills a copy, so the shown puzzle is untouched until ReplacePuzzle takes the
    // copy.
    Puzzle read = puzzle_.puzzle();
    const FileResult result = LoadPuzzle(read, path);
    if (result.ok) {
        if (!puzzle_.MayDiscard()) {
            return;
        }
        // Set only after the owner agreed, so a declined open leaves the suggested folder as it
        // was.
        lastFolder_ = QFileInfo(QFile::decodeName(path.c_str())).absolutePath();
        puzzle_.ReplacePuzzle(read, {PuzzleSource::kFile, QFile::decodeName(path.c_str()), {}});
    } else if (fromCommandLine) {
        // The copy is cleared and marked Unreadable, and the reader's error travels in the source
        // record.
        ClearBoard(read);
        read.status = Status::Unreadable;
        puzzle_.ReplacePuzzle(read, {PuzzleSource::kUnreadableFile, QString(), result.error});
    } else {
        // The owner keeps its puzzle and is handed the reason.
        puzzle_.KeepPuzzleAfterUnreadableFile(result.error);
    }
}

bool FileCommands::SavePuzzleInPlace() {
    const QString file = puzzle_.puzzleFile();
    // An untitled puzzle goes through the save dialog; inPlace is true only for the file the
    // puzzle already has.
    return file.isEmpty() ? SavePuzzleAs() : WriteTo(file, true);
}

bool FileCommands::SavePuzzleAs() {
    const QString path = dialogs_.ChooseFileToSave(
        owner_, {UiString(UiText::DataFilter), QStringLiteral("sum"), SuggestedSavePath()});
    // A cancelled dialog gives an empty path and false, with nothing written.
    return !path.isEmpty() && WriteTo(path, false);
}

bool FileCommands::WriteTo(const QString& path, bool inPlace) {
    const FileResult result = SavePuzzle(puzzle_.puzzle(), LocalPath(path));
    if (!result.ok) {
        dialogs_.ReportFileError(owner_, UiString(UiText::AppTitle),
                                 FailureMessage(UiText::SaveFailed, path, result.error));
    } else {
        lastFolder_ = QFileInfo(path).absolutePath();
        puzzle_.PuzzleSaved(path, inPlace);
    }
    // Repainted whether or not the write succeeded.
    view_.InvalidateAll();
    return result.ok;
}

QString FileCommands::SuggestedSavePath() const {
    if (!puzzle_.puzzleFile().isEmpty()) {
        return puzzle_.puzzleFile();
    }
    const QDir folder(lastFolder_.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          : lastFolder_);
    const QString first = UiString(UiText::FirstUntitledName);  // 「問題1.sum」
    // The stem is the first name's text up to its first '1'; e.g. "問題1.sum" gives "問題", and
    // 問題1.sum, 問題2.sum and so on are tried in the folder until one does not exist. A text with no
    // '1' gives indexOf -1, and left(-1) keeps the whole text.
    const QString stem = first.left(first.indexOf(QLatin1Char('1')));
    for (int number = 1;; ++number) {
        const QString path =
            folder.filePath(stem + QString::number(number) + QStringLiteral(".sum"));
        if (!QFileInfo::exists(path)) {
            return path;
        }
    }
}

void FileCommands::SaveAsText() {
    const QString path = dialogs_.ChooseFileToSave(
        owner_, {UiString(UiText::TextFilter), QStringLiteral("txt"), {}});
    if (path.isEmpty()) {
        return;
    }
    // Unlike WriteTo, the text export neither records the folder nor marks the puzzle saved.
    const FileResult result = ExportText(puzzle_.puzzle(), LocalPath(path));
    if (!result.ok) {
        dialogs_.ReportFileError(owner_, UiString(UiText::AppTitle),
                                 FailureMessage(UiText::ExportFailed, path, result.error));
    }
}

void FileCommands::PrintPuzzleNow() {
    PrintPuzzle(puzzle_.puzzle(), owner_);
}

void FileCommands::ShowPrintPreview() {
    PreviewPuzzle(puzzle_.puzzle(), owner_);
}

void FileCommands::OpenPrinterSetup() {
    SetUpPrinter(owner_);
}

}  // namespace tallix
