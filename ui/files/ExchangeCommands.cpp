/*
 * Carries the exchange commands from the menu to the import, export and drawing code.
 * HandleCommand looks the command up in kExchangeCommands, and each command asks FileDialogs for a
 * path, then reads or writes through the exchange, image and file helpers. Every import and paste
 * ends in TakeImport. TakeImport reports a refusal through ReportFailure. For a puzzle that was
 * read, it asks the PuzzleOwner whether the current work may go before replacing it. state_ is
 * taken from the owner once, at construction, and read by every export, image save and copy.
 */
#include "ui/files/ExchangeCommands.h"

#include <QFile>
#include <QFileInfo>
#include <string>

#include "draw/BoardImage.h"
#include "model/exchange/ExchangeFile.h"
#include "model/exchange/ExchangeImport.h"
#include "platform/files/FileBytes.h"
#include "platform/files/SafeWrite.h"
#include "ui/common/StringTable.h"
#include "ui/files/ClipboardPuzzle.h"
#include "ui/files/FileDialogs.h"

namespace tallix {
namespace {

// HandleCommand passes this table to DispatchCommand, which picks the member function for the
// command; Copy and Paste map to the clipboard functions.
const CommandEntry<ExchangeCommands> kExchangeCommands[] = {
    {Command::ImportPuzzle, &ExchangeCommands::ImportPuzzle},
    {Command::ExportPuzzle, &ExchangeCommands::ExportPuzzle},
    {Command::SaveImage, &ExchangeCommands::SaveImage},
    {Command::Copy, &ExchangeCommands::CopyPuzzle},
    {Command::Paste, &ExchangeCommands::PastePuzzle},
};

// Pairs a save-dialog filter's text with the format it writes; ExportPuzzle finds the format by
// comparing the chosen filter with UiString(filter).
struct ExportKind {
    UiText filter;
    ExchangeFormat format;
};

// In the order the save dialog offers them; the first is the default.
const ExportKind kExportKinds[] = {
    {UiText::UrlFilter, ExchangeFormat::kPuzzLinkUrl},
    {UiText::Pzprv3Filter, ExchangeFormat::kPzprv3},
    {UiText::GridTextFilter, ExchangeFormat::kGridText},
};

// The path's bytes as the file system spells them, which the exchange and file helpers take in a
// std::string.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Joins the filters' texts with ";;", the separator Qt's name filter takes between several
// filters; e.g. two filters A and B give "A;;B".
QString Filters(std::initializer_list<UiText> filters) {
    QStringList joined;
    for (UiText filter : filters) {
        joined << UiString(filter);
    }
    return joined.join(QStringLiteral(";;"));
}

// The refusal of a text over the limit, as the import gives it.
ExchangeImport TooLong() {
    ExchangeImport refused;
    refused.problem.code = ExchangeError::kTooLong;
    // The limit is cast to int to fit the field, so kExchangeTextLimit must fit in an int.
    refused.problem.expected = static_cast<int>(kExchangeTextLimit);
    return refused;
}

// Lower-cased, so "Board.URL" and "board.url" both compare equal with "url".
QString Suffix(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

}  // namespace

ExchangeCommands::ExchangeCommands(PuzzleOwner& puzzle, FileDialogs& fileDialogs, QWidget* owner)
    : puzzle_(puzzle), state_(puzzle.puzzle()), fileDialogs_(fileDialogs), owner_(owner) {}

bool ExchangeCommands::HandleCommand(Command command) {
    return DispatchCommand(*this, kExchangeCommands, command);
}

// The kind is read from the content, so any of the three filters opens any of the formats.
void ExchangeCommands::ImportPuzzle() {
    const QString path = fileDialogs_.ChooseFileToOpen(
        owner_, {UiString(UiText::ImportFilters), QStringLiteral("txt"), {}});
    if (path.isEmpty()) {
        return;
    }
    // kDetect reads the format from the content; the last argument passes whether the name ends in
    // .url, compared without regard to case.
    ExchangeFileImport file =
        ImportExchangeFile(LocalPath(path), state_, ExchangeFileFormat::kDetect,
                           Suffix(path) == QStringLiteral("url"));
    // Only a file that could not be read at all stops here, with the reader's error; a file read
    // but not understood goes on to TakeImport, which reports the import's problem after the path.
    if (file.read == files::WholeFileRead::kFailed) {
        ReportFailure(UiText::ImportFailed, QString::fromLocal8Bit(file.error.c_str()));
        return;
    }
    TakeImport(file.imported, PuzzleSource::kImport, UiText::ImportFailed, path);
}

void ExchangeCommands::ExportPuzzle() {
    QString chosenFilter;
    const QString path = fileDialogs_.ChooseFileAndFilterToSave(
        owner_,
        {Filters({UiText::UrlFilter, UiText::Pzprv3Filter, UiText::GridTextFilter}),
         QStringLiteral("url"),
         {}},
        chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    // Starts at the first kind, so a chosen filter that matches no kind's text writes the URL
    // format.
    ExchangeFormat format = kExportKinds[0].format;
    for (const ExportKind& kind : kExportKinds) {
        if (UiString(kind.filter) == chosenFilter) {
            format = kind.format;
        }
    }
    std::string text = ExportExchangeText(state_, format);
    // Ends the file with a line break when the text lacks one; an empty export becomes a single
    // "\n".
    if (text.empty() || text.back() != '\n') {
        text += '\n';
    }
    std::string error;
    if (!files::WriteFileSafely(LocalPath(path), text, error)) {
        ReportFailure(UiText::ExchangeExportFailed, QString::fromLocal8Bit(error.c_str()));
    }
}

// SVG when its filter was chosen or the name ends in .svg, else PNG.
void ExchangeCommands::SaveImage() {
    QString chosenFilter;
    const QString path = fileDialogs_.ChooseFileAndFilterToSave(
        owner_, {Filters({UiText::PngFilter, UiText::SvgFilter}), QStringLiteral("png"), {}},
        chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    // Example: "board.svg" with the PNG filter is SVG, "board.png" with the SVG filter is PNG, and
    // a name with another suffix, such as "board.gif", follows the filter.
    const bool svg =
        Suffix(path) == QStringLiteral("svg") ||
        (Suffix(path) != QStringLiteral("png") && chosenFilter == UiString(UiText::SvgFilter));
    const QByteArray bytes = svg ? BoardSvg(state_) : BoardPng(state_);
    // Preset so that an empty drawing, for which the || skips the write, still has a reason to
    // show; on a failed write the same string is handed to the writer.
    std::string error = "cannot draw the board for '" + LocalPath(path) + "'";
    if (bytes.isEmpty() ||
        !files::WriteFileSafely(
            LocalPath(path),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error)) {
        ReportFailure(UiText::ImageSaveFailed, QString::fromLocal8Bit(error.c_str()));
    }
}

void ExchangeCommands::CopyPuzzle() {
    CopyPuzzleToClipboard(state_);
}

// The command line's limit applies to the clipboard too: a huge paste is refused before it is
// read as a puzzle, and the board stays.
void ExchangeCommands::PastePuzzle() {
    std::string text;
    // False means the clipboard's text is over the limit; an empty clipboard gives true with an
    // empty text, which ImportExchangeText then judges.
    if (!ClipboardText(kExchangeTextLimit, text)) {
        TakeImport(TooLong(), PuzzleSource::kPaste, UiText::PasteFailed, QString());
        return;
    }
    TakeImport(ImportExchangeText(text, state_), PuzzleSource::kPaste, UiText::PasteFailed,
               QString());
}

void ExchangeCommands::TakeImport(const ExchangeImport& import, PuzzleSource kind,
                                  UiText failedHeadline, const QString& source) {
    // Built before the check because both outcomes use it: a refusal's problem, or a read puzzle's
    // notices.
    const QString message = QString::fromStdString(import.MessageText());
    // A result that claims ok but carries no state is refused too.
    if (!import.ok || !import.state) {
        // A paste has no source, so its message starts directly with the problem.
        const QString where = source.isEmpty() ? QString() : source + QStringLiteral("\n");
        ReportFailure(failedHeadline, where + message);
        return;
    }
    // Asked only now: a refused text leaves the board as it was.
    if (!puzzle_.MayDiscard()) {
        return;
    }
    // The file name and error fields of the source record stay empty.
    puzzle_.ReplacePuzzle(*import.state, {kind, {}, {}});
    if (!message.isEmpty()) {
        // Notices go through ReportNotice, whose base version shows them as a file error.
        fileDialogs_.ReportNotice(owner_, UiString(UiText::AppTitle), message);
    }
}

void ExchangeCommands::ReportFailure(UiText headline, const QString& detail) {
    // Under the application's title: the headline, a blank line, then the detail.
    fileDialogs_.ReportFileError(owner_, UiString(UiText::AppTitle),
                                 UiString(headline) + QStringLiteral("\n\n") + detail);
}

}  // namespace tallix
