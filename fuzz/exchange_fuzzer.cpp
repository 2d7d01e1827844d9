// libFuzzer target for the exchange readers (puzz.link URL, pzprv3 file, grid text). Whatever
// the bytes, a reader must stay in bounds and either refuse with a message or give a puzzle
// the board can hold; a written puzzle must read back to what was written, a written pzprv3
// file cut inside its answers must be refused, and an import must give a board every other
// part of the program can use.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "model/board/Puzzle.h"
#include "model/exchange/ExchangeImport.h"
#include "model/exchange/ExchangeMessages.h"
#include "model/exchange/Pzprv3File.h"
#include "model/files/SumFile.h"
#include "model/play/BoardOperations.h"

namespace {

using tallix::ExchangeFormat;
using tallix::ExchangePuzzle;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

const tallix::Puzzle& OnScreen() {
    static const tallix::Puzzle puzzle = [] {
        tallix::Puzzle s;
        s.width = 8;
        s.height = 11;
        tallix::ClearBoard(s);
        s.cell(2, 3).setDigit(4);
        return s;
    }();
    return puzzle;
}

void CheckPuzzle(const ExchangePuzzle& p) {
    Require(tallix::FitsAsIs(p.columns, p.rows) || tallix::FitsTurned(p.columns, p.rows));
    Require(p.cells.size() == static_cast<std::size_t>(p.columns * p.rows));
    for (int y = 0; y < p.rows; ++y) {
        for (int x = 0; x < p.columns; ++x) {
            const tallix::ExchangeCell& cell = p.at(x, y);
            Require(cell.across >= 0 && cell.across <= tallix::kMaxClue);
            Require(cell.down >= 0 && cell.down <= tallix::kMaxClue);
            Require(cell.digit >= 0 && cell.digit <= 9 && (cell.digit == 0 || !cell.black));
            Require(cell.black || (x > 0 && y > 0));
        }
    }
}

void CheckBoard(const tallix::Puzzle& s) {
    Require(s.width >= tallix::kMinWidth && s.width <= tallix::kMaxWidth);
    Require(s.height >= tallix::kMinHeight && s.height <= tallix::kMaxHeight);
    for (int x = 0; x < tallix::kGridColumns; ++x) {
        for (int y = 0; y < tallix::kGridRows; ++y) {
            const tallix::Cell& cell = s.cell(x, y);
            const bool border = x == 0 || y == 0 || x >= s.width || y >= s.height;
            Require(!border || cell.isBlack());
            Require(cell.isBlack() || cell.isEmptyWhite() || cell.holdsDigit());
        }
    }
    auto again = std::make_unique<tallix::Puzzle>(OnScreen());
    Require(tallix::ReadSumFile(*again, tallix::SumFileBytes(s), "again.sum").ok);
}

// A pzprv3 file cut anywhere inside its answers is refused, never read with answers quietly
// missing: the written file of a puzzle, cut at a few places the input chooses.
void CheckCutAnswers(const ExchangePuzzle& p, std::string_view input) {
    const std::string written = tallix::WritePzprv3(p);
    std::size_t start = 0;  // the first answer item: after the header and the problem lines
    for (int line = 0; line < 4 + p.rows; ++line) {
        start = written.find('\n', start) + 1;
    }
    const std::size_t end = written.find_last_not_of(" \n") + 1;  // after the last answer item
    if (end <= start + 1) {
        return;
    }
    std::size_t salt = input.size();
    for (char c : input.substr(0, 64)) {
        salt = salt * 31 + static_cast<unsigned char>(c);
    }
    for (std::size_t k = 0; k < 8; ++k) {
        const std::size_t cut = start + 1 + (salt + k * 977) % (end - start - 1);
        Require(!tallix::ReadPzprv3(written.substr(0, cut)).ok);
    }
    Require(!tallix::ReadPzprv3(written.substr(0, end - 1)).ok);
    Require(tallix::ReadPzprv3(written.substr(0, end)).ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (ExchangeFormat format :
         {ExchangeFormat::kPuzzLinkUrl, ExchangeFormat::kPzprv3, ExchangeFormat::kGridText}) {
        const tallix::ExchangeRead read = tallix::ReadExchange(text, format);
        if (!read.ok) {
            Require(!tallix::ExchangeProblemText(read.problem).empty());
            continue;
        }
        CheckPuzzle(read.puzzle);
        if (format == ExchangeFormat::kPzprv3) {
            CheckCutAnswers(read.puzzle, text);
        }
        // What a writer gives, its reader takes back unchanged.
        const std::string written = tallix::WriteExchange(read.puzzle, format);
        const tallix::ExchangeRead back = tallix::ReadExchange(written, format);
        Require(back.ok);
        Require(tallix::WriteExchange(back.puzzle, format) == written);

        const tallix::ExchangeImport imported = tallix::ImportExchange(read.puzzle, OnScreen());
        if (!imported.ok) {
            Require(!imported.state && !imported.MessageText().empty());
            continue;
        }
        CheckBoard(*imported.state);
        for (ExchangeFormat out :
             {ExchangeFormat::kPuzzLinkUrl, ExchangeFormat::kPzprv3, ExchangeFormat::kGridText}) {
            const std::string exported = tallix::ExportExchangeText(*imported.state, out);
            const tallix::ExchangeImport reimported =
                tallix::ImportExchangeText(exported, OnScreen(), out);
            Require(reimported.ok);
            Require(reimported.state->width == imported.state->width &&
                    reimported.state->height == imported.state->height);
        }
    }
    const tallix::ExchangeImport detected = tallix::ImportExchangeText(text, OnScreen());
    Require(detected.ok == (detected.state != nullptr));
    return 0;
}
