#include "ui/files/FileCommands.h"

#include <QFile>
#include <QFileInfo>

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
    {Command::SavePuzzleAs, &FileCommands::SavePuzzleAs},
    // Ctrl+S saves the puzzle too, as the menu shows beside the save item.
    {Command::SavePuzzle, &FileCommands::SavePuzzleAs},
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
    const QString path =
        dialogs_.ChooseFileToOpen(owner_, {UiString(UiText::DataFilter), QStringLiteral("sum")});
    if (!path.isEmpty()) {
        OpenFile(LocalPath(path), false);
    }
}

void FileCommands::OpenFile(const std::string& path, bool fromCommandLine) {
    Puzzle read = puzzle_.puzzle();
    const FileResult result = LoadPuzzle(read, path);
    if (result.ok) {
        puzzle_.ReplacePuzzle(read, {PuzzleSource::kFile, QFile::decodeName(path.c_str()), {}});
    } else if (fromCommandLine) {
        ClearBoard(read);
        read.status = Status::Unreadable;
        puzzle_.ReplacePuzzle(read, {PuzzleSource::kUnreadableFile, QString(), result.error});
    } else {
        puzzle_.KeepPuzzleAfterUnreadableFile(result.error);
    }
}

void FileCommands::SavePuzzleAs() {
    const QString path =
        dialogs_.ChooseFileToSave(owner_, {UiString(UiText::DataFilter), QStringLiteral("sum")});
    if (path.isEmpty()) {
        return;
    }
    const FileResult result = SavePuzzle(puzzle_.puzzle(), LocalPath(path));
    if (!result.ok) {
        dialogs_.ReportFileError(owner_, UiString(UiText::AppTitle),
                                 FailureMessage(UiText::SaveFailed, path, result.error));
    } else {
        puzzle_.PuzzleSaved(path);
    }
    view_.InvalidateAll();
}

void FileCommands::SaveAsText() {
    const QString path =
        dialogs_.ChooseFileToSave(owner_, {UiString(UiText::TextFilter), QStringLiteral("txt")});
    if (path.isEmpty()) {
        return;
    }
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
