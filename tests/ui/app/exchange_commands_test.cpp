// Import, export, image and clipboard commands of the editor.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>

#include "AppTestSupport.h"
#include "draw/BoardImage.h"
#include "model/exchange/ExchangeImport.h"
#include "model/exchange/ExchangeMessages.h"
#include "model/files/PuzzleFile.h"
#include "support/SameState.h"
#include "ui/common/Command.h"
#include "ui/common/StringTable.h"

namespace tallix::test {
namespace {

// A 5 x 5 puzzle of our own (6 x 6 with the border), in the older URL form.
const char* const kUrl = "https://puzz.link/p?kakuro/5/5/mJ0.n800Hn.0Am..0al5jCbf";

// Reading the URL is the reference each test compares against, so every format is checked against
// the same parsed puzzle.
ExchangePuzzle Expected() {
    const ExchangeRead read = ReadExchange(kUrl);
    EXPECT_TRUE(read.ok);
    return read.puzzle;
}

std::string InFormat(ExchangeFormat format) {
    return WriteExchange(Expected(), format);
}

// Something on the board that an import must replace and a refused one must keep.
void MakeOldPuzzle(Puzzle& state) {
    // A down clue in (1, 0) and a digit in (1, 1), together with Answering mode, give both an
    // import and a refusal something to change or keep.
    state.cell(1, 0).setDownClue(4);
    state.cell(1, 1).setDigit(3);
    state.mode = Mode::Answering;
}

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ReadFile(const QString& path) {
    QFile file(path);
    // Returns an empty string when the file cannot be opened, so a missing export shows up as a
    // wrong format later, not as a crash.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The window size a .sum load of the same puzzle gives.
QSize SizeAfterLoad(const Puzzle& state, const QTemporaryDir& folder) {
    const QString path = folder.filePath("same.sum");
    // Loads the same puzzle from a .sum file in a separate app, which gives the window size an
    // import must match.
    EXPECT_TRUE(SavePuzzle(state, path.toStdString()).ok);
    return StartApp({path})->mainWindow().frameGeometry().size();
}

TEST(ExchangeCommands, ImportsEachFormatIntoCreationModeSizedAsALoad) {
    const struct {
        const char* file;
        std::string text;
    } cases[] = {
        {"url.url", std::string(kUrl) + "\n"},
        {"shortcut.url", "[InternetShortcut]\r\nURL=" + std::string(kUrl) + "\r\n"},
        {"url.txt", kUrl},
        {"pzprv3.txt", InFormat(ExchangeFormat::kPzprv3)},
        {"grid.txt", InFormat(ExchangeFormat::kGridText)},
        {"grid-crlf-bom.txt", "\xEF\xBB\xBF" +
                                  [] {
                                      std::string crlf;
                                      for (char c : InFormat(ExchangeFormat::kGridText)) {
                                          crlf +=
                                              c == '\n' ? std::string("\r\n") : std::string(1, c);
                                      }
                                      return crlf;
                                  }()},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(c.file);
        // Each case writes its own file name, so the name decides which reader applies only where
        // the text does not.
        WriteFile(path, c.text);
        auto running = StartApp();
        MakeOldPuzzle(running->state());
        running->dialogs.paths = {path};
        EXPECT_TRUE(running->mainWindow().RouteCommand(Command::ImportPuzzle));
        PaintAndSettle(*running);
        // Exactly one file dialog is requested. Its filter string has three ";;" separators, which
        // makes four filters.
        ASSERT_EQ(running->dialogs.requests.size(), 1u);
        EXPECT_EQ(running->dialogs.requests[0].filter, UiString(UiText::ImportFilters));
        // The dialog opens on the first filter: every kind it reads, .url files included.
        EXPECT_TRUE(running->dialogs.requests[0]
                        .filter.section(QStringLiteral(";;"), 0, 0)
                        .endsWith(QStringLiteral("(*.url *.txt)")));
        EXPECT_EQ(running->dialogs.requests[0].filter.count(QStringLiteral(";;")), 3);
        EXPECT_TRUE(running->dialogs.errors.empty());
        EXPECT_TRUE(running->dialogs.notices.empty());
        EXPECT_EQ(running->state().mode, Mode::Creation);
        // 2 is the settled value after the rebuild.
        EXPECT_EQ(running->state().paintStage, 2);  // rebuilt by the paint
        EXPECT_EQ(ExchangeFromState(running->state()), Expected());
        EXPECT_EQ(running->mainWindow().frameGeometry().size(),
                  SizeAfterLoad(running->state(), folder));
    }
}

TEST(ExchangeCommands, ExportsEachFormatTheFilterChoosesAndReadsItBack) {
    const struct {
        UiText filter;
        ExchangeFormat format;
    } cases[] = {
        {UiText::UrlFilter, ExchangeFormat::kPuzzLinkUrl},
        {UiText::Pzprv3Filter, ExchangeFormat::kPzprv3},
        {UiText::GridTextFilter, ExchangeFormat::kGridText},
    };
    QTemporaryDir folder;
    auto running = StartApp();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kUrl));
    running->mainWindow().RouteCommand(Command::Paste);
    PaintAndSettle(*running);
    for (const auto& c : cases) {
        SCOPED_TRACE(UiString(c.filter).toStdString());
        // The file name carries the format's number and no extension, so only the filter chosen in
        // dialogs.filters can decide the format written.
        const QString path = folder.filePath("out." + QString::number(static_cast<int>(c.format)));
        running->dialogs.paths = {path};
        running->dialogs.filters = {UiString(c.filter)};
        EXPECT_TRUE(running->mainWindow().RouteCommand(Command::ExportPuzzle));
        EXPECT_TRUE(running->dialogs.errors.empty());
        const std::string text = ReadFile(path);
        // The written text must be detected as the format the filter named, and it must read back
        // into the reference puzzle.
        EXPECT_EQ(DetectExchangeFormat(text), c.format);
        const ExchangeRead read = ReadExchange(text, c.format);
        ASSERT_TRUE(read.ok) << ExchangeProblemText(read.problem);
        EXPECT_EQ(read.puzzle, Expected());
    }
    const FileDialogRequest& request = running->dialogs.requests.back();
    // The URL filter comes first in the export dialog's list.
    EXPECT_TRUE(request.filter.startsWith(UiString(UiText::UrlFilter) + ";;"));
}

TEST(ExchangeCommands, CopyPutsTheUrlAndTheImageAndPasteBringsThePuzzleBack) {
    auto source = StartApp();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kUrl));
    source->mainWindow().RouteCommand(Command::Paste);
    EXPECT_TRUE(source->mainWindow().RouteCommand(Command::Copy));
    // One copy puts three kinds of data on the clipboard: the URL as text, a raster image the size
    // of the board image, and SVG bytes under image/svg+xml.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("https://puzz.link/p?kakuro/5/5/")));
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), BoardImageSize(source->state(), {}));
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));

    auto target = StartApp();
    MakeOldPuzzle(target->state());
    // Paste must replace the old puzzle with the copied one, switch to Creation mode, and show no
    // error.
    EXPECT_TRUE(target->mainWindow().RouteCommand(Command::Paste));
    PaintAndSettle(*target);
    EXPECT_TRUE(target->dialogs.errors.empty());
    EXPECT_EQ(target->state().mode, Mode::Creation);
    EXPECT_EQ(ExchangeFromState(target->state()), Expected());
}

// Pastes `text` and imports it from a file: both must be refused with `reason` in their
// messages, and the board must stay as it was.
void ExpectPasteAndImportRefused(const std::string& text, const char* reason,
                                 const QTemporaryDir& folder) {
    auto running = StartApp();
    MakeOldPuzzle(running->state());
    // Takes a full copy before the commands, so the board can be compared after both refusals.
    const auto before = std::make_unique<Puzzle>(running->state());

    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    running->mainWindow().RouteCommand(Command::Paste);
    const QString path = folder.filePath("refused.txt");
    WriteFile(path, text);
    running->dialogs.paths = {path};
    running->mainWindow().RouteCommand(Command::ImportPuzzle);
    PaintAndSettle(*running);

    EXPECT_TRUE(SameState(*before, running->state(), Compared::Board));
    EXPECT_TRUE(running->dialogs.notices.empty());
    // Paste fails first and import second. Only the import message names the file path, while both
    // must contain the reason.
    ASSERT_EQ(running->dialogs.errors.size(), 2u);
    EXPECT_TRUE(running->dialogs.errors[0].startsWith(UiString(UiText::PasteFailed)));
    EXPECT_TRUE(running->dialogs.errors[1].startsWith(UiString(UiText::ImportFailed)));
    EXPECT_TRUE(running->dialogs.errors[1].contains(path));
    for (const QString& error : running->dialogs.errors) {
        EXPECT_TRUE(error.contains(QString::fromUtf8(reason))) << error.toStdString();
    }
}

TEST(ExchangeCommands, UnreadableInputChangesNothingAndSaysWhy) {
    std::string clue46 = InFormat(ExchangeFormat::kGridText);
    const std::size_t comma = clue46.find(',');
    ASSERT_NE(comma, std::string::npos);
    // Finds the first comma, then steps back to the space or newline before it; +1 moves to the
    // token's first character. With no space or newline before the comma, npos + 1 wraps to 0, the
    // start of the text. The token is swapped for 46.
    const std::size_t token = clue46.find_last_of(" \n", comma) + 1;
    clue46.replace(token, comma - token, "46");  // the first down clue
    const struct {
        const char* name;
        std::string text;
        const char* reason;  // part of the message
    } cases[] = {
        {"empty", "", "空です"},
        {"wrong genre", "https://puzz.link/p?nurikabe/5/5/g", "nurikabe"},
        {"clue 46", clue46, "46"},
        {"truncated url", "https://puzz.link/p?kakuro/5/5/mJ0.n800", "途中で終わって"},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPasteAndImportRefused(c.text, c.reason, folder);
    }
    // A clipboard that holds no text at all, and a file that is not there.
    auto running = StartApp();
    MakeOldPuzzle(running->state());
    const auto before = std::make_unique<Puzzle>(running->state());
    // An empty clipboard and a file that does not exist must also each give one error and leave
    // the board as it was.
    QGuiApplication::clipboard()->clear();
    running->mainWindow().RouteCommand(Command::Paste);
    running->dialogs.paths = {folder.filePath("missing.txt")};
    running->mainWindow().RouteCommand(Command::ImportPuzzle);
    EXPECT_TRUE(SameState(*before, running->state(), Compared::Board));
    ASSERT_EQ(running->dialogs.errors.size(), 2u);
    EXPECT_TRUE(running->dialogs.errors[1].contains(QStringLiteral("missing.txt")));
}

// The command line's limit holds for the editor too: a file or a clipboard text over 1 MiB is
// refused whole with a message, and so is a pzprv3 text cut in its answers; nothing on the
// board changes.
TEST(ExchangeCommands, ATooLargeOrCutInputChangesNothingAndSaysWhy) {
    const std::string grid = InFormat(ExchangeFormat::kGridText);
    const std::string pzprv3 = InFormat(ExchangeFormat::kPzprv3);
    // The answers are the last five lines: the file without its last line lacks one of them.
    const std::string cut = pzprv3.substr(0, pzprv3.rfind('\n', pzprv3.size() - 2) + 1);
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"junk past the limit", grid + std::string(2 << 20, ' ') + "junk\n",
         "読み込む内容が大きすぎます（1 MiBまで）"},
        {"one byte past the limit", grid + std::string((1 << 20) - grid.size() + 1, ' '),
         "読み込む内容が大きすぎます（1 MiBまで）"},
        {"tokens past the limit", std::string(3 << 20, '0') + "\n",
         "読み込む内容が大きすぎます（1 MiBまで）"},
        {"answers cut", cut, "解答が途中で終わっています（解答の行が4行あります。5行のはずです）"},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPasteAndImportRefused(c.text, c.reason, folder);
    }
    // At the limit exactly, the text is read.
    auto running = StartApp();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(grid + std::string((1 << 20) - grid.size(), ' ')));
    running->mainWindow().RouteCommand(Command::Paste);
    EXPECT_TRUE(running->dialogs.errors.empty());
    EXPECT_EQ(ExchangeFromState(running->state()), Expected());
}

// Clipboard data that counts how often its text is asked for as a QString.
class TextRequests : public QMimeData {
  public:
    // mutable so that the const retrieveData can count calls.
    mutable int asString = 0;

  protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        // Only requests for a QString are counted; requests for raw bytes go through uncounted.
        if (type.id() == QMetaType::QString) {
            ++asString;
        }
        // The data itself is still returned by the base class, so the paste sees the real text.
        return QMimeData::retrieveData(mimeType, type);
    }
};

// A clipboard text over the limit is refused by the size of its bytes, before it is turned into
// a QString (a 200 MB text cost three times that in memory and seconds of conversion), also
// one short enough in characters but not in UTF-8.
TEST(ExchangeCommands, ATooLargeClipboardTextIsRefusedBeforeItIsConverted) {
    std::string wide;
    // 400000 characters of 3 UTF-8 bytes each make 1,200,000 bytes, over the 1,048,576 limit, but
    // only 400000 UTF-16 units, under it.
    for (int i = 0; i < 400000; ++i) {
        wide += "\xe3\x81\x82";  // three bytes of UTF-8, one UTF-16 unit
    }
    auto running = StartApp();
    MakeOldPuzzle(running->state());
    const auto before = std::make_unique<Puzzle>(running->state());
    for (const std::string& text : {std::string((1 << 20) + 1, ' '), wide}) {
        auto* data = new TextRequests;
        data->setText(QString::fromStdString(text));
        QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it
        running->dialogs.errors.clear();
        running->mainWindow().RouteCommand(Command::Paste);
        // A count of 0 shows the paste measured and refused the bytes without asking for the text
        // as a QString.
        EXPECT_EQ(data->asString, 0);
        ASSERT_EQ(running->dialogs.errors.size(), 1u);
        EXPECT_TRUE(running->dialogs.errors[0].contains(
            QString::fromUtf8("読み込む内容が大きすぎます（1 MiBまで）")));
        EXPECT_TRUE(SameState(*before, running->state(), Compared::Board));
    }
}

TEST(ExchangeCommands, APuzzleSmallerThanTheBoardComesWithItsNotice) {
    // A 3 by 3 puzzle with two down and two across clues, smaller than the 5 the size dialog
    // accepts as its least width.
    ExchangePuzzle small(3, 3);
    small.at(1, 0).down = 3;
    small.at(2, 0).down = 4;
    small.at(0, 1).across = 3;
    small.at(0, 2).across = 4;
    auto running = StartApp();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(WriteExchange(small, ExchangeFormat::kGridText)));
    running->mainWindow().RouteCommand(Command::Paste);
    PaintAndSettle(*running);
    EXPECT_TRUE(running->dialogs.errors.empty());
    ASSERT_EQ(running->dialogs.notices.size(), 1u);
    EXPECT_FALSE(running->dialogs.notices[0].isEmpty());
    // The board is made 5 wide with a notice, and the cells outside the pasted puzzle, such as (4,
    // 4), come out black.
    EXPECT_EQ(running->state().width, 5);
    EXPECT_EQ(running->state().cell(1, 0).downClue(), 3);
    EXPECT_TRUE(running->state().cell(4, 4).isBlack());
}

TEST(ExchangeCommands, AFailedWriteNamesTheFileAndKeepsThePuzzle) {
    QTemporaryDir folder;
    auto running = StartApp();
    MakeOldPuzzle(running->state());
    const auto before = std::make_unique<Puzzle>(running->state());
    const QString missing = folder.filePath("no-such-folder");
    // Both paths point into a folder that is not there, so the export and the image save each
    // fail, taking the paths in order.
    running->dialogs.paths = {missing + "/out.url", missing + "/out.png"};
    running->mainWindow().RouteCommand(Command::ExportPuzzle);
    running->mainWindow().RouteCommand(Command::SaveImage);
    EXPECT_TRUE(SameState(*before, running->state(), Compared::Board));
    ASSERT_EQ(running->dialogs.errors.size(), 2u);
    EXPECT_TRUE(running->dialogs.errors[0].startsWith(UiString(UiText::ExchangeExportFailed)));
    EXPECT_TRUE(running->dialogs.errors[1].startsWith(UiString(UiText::ImageSaveFailed)));
    for (const QString& error : running->dialogs.errors) {
        EXPECT_TRUE(error.contains(missing)) << error.toStdString();
    }
}

bool IsBlack(QRgb pixel) {
    // Lightness runs from 0 to 255. Pixels between 50 and 200, such as softened edges, count as
    // neither black nor white.
    return QColor(pixel).lightness() < 50;
}
bool IsWhite(QRgb pixel) {
    return QColor(pixel).lightness() > 200;
}

TEST(ExchangeCommands, SavesTheBoardAsPngOrSvg) {
    QTemporaryDir folder;
    auto running = StartApp();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kUrl));
    running->mainWindow().RouteCommand(Command::Paste);
    running->dialogs.paths = {folder.filePath("board.png"), folder.filePath("board.svg")};
    running->dialogs.filters = {UiString(UiText::PngFilter), UiString(UiText::SvgFilter)};
    running->mainWindow().RouteCommand(Command::SaveImage);
    running->mainWindow().RouteCommand(Command::SaveImage);
    EXPECT_TRUE(running->dialogs.errors.empty());

    QImage png;
    ASSERT_TRUE(png.load(folder.filePath("board.png"), "PNG"));
    const Puzzle& state = running->state();
    ASSERT_EQ(png.size(), BoardImageSize(state, {}));
    const int cell = BoardImageOptions{}.cellSize;
    // The image centres the grid, so half the spare width is the margin on each side.
    const int margin = (png.width() - state.width * cell) / 2;
    // A part of cell (x, y), in fractions of the cell, that holds a pixel passing the test.
    const auto any = [&](int x, int y, double left, double top, double size, auto test) {
        for (int dy = 0; dy < size * cell; ++dy) {
            for (int dx = 0; dx < size * cell; ++dx) {
                if (test(png.pixel(margin + static_cast<int>((x + left) * cell) + dx,
                                   margin + static_cast<int>((y + top) * cell) + dy))) {
                    return true;
                }
            }
        }
        return false;
    };
    // Empty white cells white in the middle; black cells black below the diagonal, with the
    // white figures of a down clue there when they have one.
    int whites = 0;
    int downClues = 0;
    for (int y = 0; y < state.height; ++y) {
        for (int x = 0; x < state.width; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const Cell& here = state.cell(x, y);
            if (here.isEmptyWhite()) {
                ++whites;
                EXPECT_FALSE(any(x, y, 0.4, 0.4, 0.2, [](QRgb p) { return !IsWhite(p); }));
            } else if (here.isBlack()) {
                const bool clue = here.downClue() != 0;
                downClues += clue ? 1 : 0;
                // The square 0.1 to 0.4 across and 0.6 to 0.9 down lies below the diagonal. It
                // must hold white figures exactly when the cell has a down clue, and some black
                // either way.
                EXPECT_EQ(any(x, y, 0.1, 0.6, 0.3, IsWhite), clue);
                EXPECT_TRUE(any(x, y, 0.1, 0.6, 0.3, IsBlack));
            }
        }
    }
    // Checks that both kinds of cell were seen, so the loops cannot pass without checking
    // anything.
    EXPECT_GT(downClues, 0);
    EXPECT_GT(whites, 0);

    const QString svgPath = folder.filePath("board.svg");
    QFile svgFile(svgPath);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svgFile);
    // Reads the SVG to the end, so any XML error anywhere in the file is reported, and then checks
    // that Qt's SVG renderer accepts it.
    while (!xml.atEnd()) {
        xml.readNext();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(QSvgRenderer(svgPath).isValid());
}

}  // namespace
}  // namespace tallix::test
