/*
 * Builds ExchangeRead failures for one format and holds the checks that the grid text and pzprv3
 * readers share: sizes, fit on the board, tokens per line, and clue tokens. Each check writes its
 * failure into an out parameter, so a reader stops at the first problem and returns it unchanged.
 * The format set at construction labels every failure and also changes how clues are read.
 */
#include "model/exchange/ExchangeTextReading.h"

namespace tallix {

ExchangeRead LineProblems::Fail(ExchangeError code, int line, int token,
                                std::string_view found) const {
    // A default ExchangeRead has ok false, so every result is a failure. found goes through
    // Shortened, so a huge token cannot swell the message.
    ExchangeRead read;
    read.problem.code = code;
    read.problem.format = format_;
    read.problem.line = line;
    read.problem.position = token;
    read.problem.found = Shortened(found);
    return read;
}

bool LineProblems::ReadSize(std::string_view token, int border, int line, int index, int& size,
                            ExchangeRead& failure) const {
    // The three failing outcomes map one to one onto kBadSize, kSizeTooSmall and kSizeTooLarge;
    // index becomes the 1-based token position.
    switch (ReadBoardSize(token, border, size)) {
        case SizeReading::Ok:
            return true;
        case SizeReading::NotANumber:
            failure = Fail(ExchangeError::kBadSize, line, index, token);
            return false;
        case SizeReading::TooSmall:
            failure = Fail(ExchangeError::kSizeTooSmall, line, index, token);
            return false;
        case SizeReading::TooLarge:
            failure = Fail(ExchangeError::kSizeTooLarge, line, index, token);
            return false;
    }
    // Reached only for a value outside the declared outcomes.
    return false;
}

bool LineProblems::SizeFails(int columns, int rows, int line, ExchangeRead& failure) const {
    // Unlike ReadSize, this returns true on failure. Fitting as it is or turned is enough here;
    // which of the two applies is not decided here.
    if (FitsAsIs(columns, rows) || FitsTurned(columns, rows)) {
        return false;
    }
    failure = Fail(ExchangeError::kTooLarge, line);
    // kTooLarge carries columns in expected and rows in count, which is how its message reads
    // them.
    failure.problem.expected = columns;
    failure.problem.count = rows;
    return true;
}

bool LineProblems::TokenCountFails(const ExchangeLine& line, int columns,
                                   ExchangeRead& failure) const {
    // Example: with 5 columns, a line of 4 tokens fails with expected 5 and count 4.
    if (line.tokens.size() == static_cast<std::size_t>(columns)) {
        return false;
    }
    failure = Fail(ExchangeError::kTokenCount, line.number);
    failure.problem.expected = columns;
    failure.problem.count = static_cast<int>(line.tokens.size());
    return true;
}

bool LineProblems::ReadClue(std::string_view token, bool emptyIsNone, int line, int index,
                            int& clue, ExchangeRead& failure) const {
    // emptyIsNone lets one empty half of "16," or ",23" mean no clue.
    if (token.empty() && emptyIsNone) {
        clue = 0;
        return true;
    }
    int value = 0;
    if (!ParseWhole(token, value)) {
        failure = Fail(ExchangeError::kUnknownCharacter, line, index, token);
        return false;
    }
    // The web editor writes -1, and older versions 0, for no clue.
    if (format_ == ExchangeFormat::kPzprv3 && (value == -1 || value == 0)) {
        clue = 0;
        return true;
    }
    // In grid text, 0 and -1 are not special and fail here as out of range.
    if (value < 1 || value > kMaxClue) {
        failure = Fail(ExchangeError::kClueOutOfRange, line, index, token);
        return false;
    }
    clue = value;
    return true;
}

bool LineProblems::ReadCluePair(std::string_view token, bool emptyIsNone, int line, int index,
                                int& before, int& after, ExchangeRead& failure) const {
    // Only the first comma splits the token; in "1,2,3" the part "2,3" goes to after, where
    // ParseWhole rejects it.
    const std::size_t comma = token.find(',');
    if (comma == std::string_view::npos) {
        failure = Fail(ExchangeError::kUnknownCharacter, line, index, token);
        return false;
    }
    // Both halves report the same token position, and && stops at the first half that fails.
    return ReadClue(token.substr(0, comma), emptyIsNone, line, index, before, failure) &&
           ReadClue(token.substr(comma + 1), emptyIsNone, line, index, after, failure);
}

}  // namespace tallix
