#include "solver/hint/HintSentence.h"

#include <vector>

#include "solver/runs/DigitSetTables.h"
#include "solver/runs/RunFacts.h"

namespace tallix {
namespace {

std::vector<int> Digits(std::uint16_t mask) {
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d) {
        if (mask & DigitBit(d)) {
            digits.push_back(d);
        }
    }
    return digits;
}

// "7", "7と9", "1・3・5", "1〜4・6": three or more digits in a row as a range.
std::string DigitList(std::uint16_t mask) {
    const std::vector<int> digits = Digits(mask);
    if (digits.size() == 2) {
        return std::to_string(digits[0]) + "と" + std::to_string(digits[1]);
    }
    std::string text;
    for (std::size_t i = 0; i < digits.size();) {
        std::size_t end = i;
        while (end + 1 < digits.size() && digits[end + 1] == digits[end] + 1) {
            ++end;
        }
        if (!text.empty()) {
            text += "・";
        }
        if (end - i >= 2) {
            text += std::to_string(digits[i]) + "〜" + std::to_string(digits[end]);
            i = end + 1;
        } else {
            text += std::to_string(digits[i]);
            ++i;
        }
    }
    return text;
}

// "7+9".
std::string Combination(std::uint16_t mask) {
    std::string text;
    for (int d : Digits(mask)) {
        text += (text.empty() ? "" : "+") + std::to_string(d);
    }
    return text;
}

// "ヨコ16".
std::string ClueName(const Puzzle& puzzle, const RunPlace& run) {
    const RunFacts facts = FactsOfRun(puzzle, run);
    return std::string(run.direction == Direction::Across ? "ヨコ" : "タテ") +
           std::to_string(facts.clue);
}

// "ヨコ16の2マス", or "ヨコ16の残り2マス" when some of its cells hold a digit.
std::string RunName(const Puzzle& puzzle, const RunPlace& run) {
    const RunFacts facts = FactsOfRun(puzzle, run);
    return ClueName(puzzle, run) + "の" + (facts.openCells < facts.length ? "残り" : "") +
           std::to_string(facts.openCells) + "マス";
}

// What can still go in the run: its only combination ("1+2"), or the digits of all of them
// ("1〜7・9", also for a single combination too long to read as a sum).
std::string RunDigits(const RunFacts& facts) {
    return facts.combinations == 1 && Digits(facts.onlyCombination).size() <= 4
               ? Combination(facts.onlyCombination)
               : DigitList(facts.digits);
}

std::string RunDigits(const Puzzle& puzzle, const RunPlace& run) {
    return RunDigits(FactsOfRun(puzzle, run));
}

// The width of a sentence on the message line in full-width characters: ASCII counts a half.
int HalfWidths(const std::string& text) {
    int halves = 0;
    for (unsigned char byte : text) {
        if (byte < 0x80) {
            halves += 1;
        } else if ((byte & 0xC0) != 0x80) {
            halves += 2;  // the first byte of a multi-byte character
        }
    }
    return halves;
}

// The message line shows about this many full-width characters beside the smallest board.
constexpr int kLongestSentence = 28;

// The cell's digit is the only one the combinations of its two runs share. The run with a
// single combination says which digits it has and the other which of them it cannot take; when
// neither has one, or that is too long to read, the sentence only names the two runs.
std::string SharedDigitSentence(const Puzzle& puzzle, const Deduction& deduction) {
    const RunFacts facts[2] = {FactsOfRun(puzzle, deduction.run),
                               FactsOfRun(puzzle, deduction.crossing)};
    const RunPlace* runs[2] = {&deduction.run, &deduction.crossing};
    int first = -1;
    for (int i = 0; i < 2; ++i) {
        if (facts[i].combinations == 1 &&
            (first < 0 || Digits(facts[i].digits).size() < Digits(facts[first].digits).size())) {
            first = i;
        }
    }
    if (first >= 0) {
        const std::uint16_t others =
            static_cast<std::uint16_t>(facts[first].digits & ~DigitBit(deduction.digit));
        const std::string sentence =
            RunName(puzzle, *runs[first]) + "は" + RunDigits(facts[first]) + "だけで，" +
            RunName(puzzle, *runs[1 - first]) + "に" + DigitList(others) + "は入りません";
        if (others != 0 && HalfWidths(sentence) <= 2 * kLongestSentence) {
            return sentence;
        }
    }
    return RunName(puzzle, deduction.run) + "と" + RunName(puzzle, deduction.crossing) +
           "に共通の数字は一つだけです";
}

std::string DeductionSentence(const Puzzle& puzzle, const Deduction& deduction) {
    const RunPlace& run = deduction.run;
    switch (deduction.rule) {
        case DeductionRule::kLastCell:
            return ClueName(puzzle, run) + "の残りは○のマスだけなので，合計から決まります";
        case DeductionRule::kCombinations:
            return SharedDigitSentence(puzzle, deduction);
        case DeductionRule::kNeighbours:
            return "となりと続く数字を除くと，○のマスが決まります";
        case DeductionRule::kHiddenSingle:
            return RunName(puzzle, run) + "は" + RunDigits(puzzle, run) +
                   "で，うち一つは○のマスにしか入りません";
        case DeductionRule::kCombinationRule:
            return RunName(puzzle, run) + "に" + DigitList(deduction.missing) + "は入らないので，" +
                   DigitList(deduction.digits) + "も入りません";
        case DeductionRule::kPair:
            return RunName(puzzle, run) + "のうち2マスが" + DigitList(deduction.digits) +
                   "を使います";
        case DeductionRule::kBound:
            if (deduction.tooLarge != deduction.tooSmall) {
                return RunName(puzzle, run) + "の合計から，" +
                       (deduction.tooLarge ? "大きすぎる" : "小さすぎる") + "数字は入りません";
            }
            return RunName(puzzle, run) + "の合計から，入る数字の範囲が絞れます";
        case DeductionRule::kTrial:
            if (deduction.trialColumn == deduction.column && deduction.trialRow == deduction.row) {
                return "○のマスに" + std::to_string(deduction.trialDigit) +
                       "を仮に入れると矛盾します";
            }
            return ClueName(puzzle, run) + "の" +
                   std::to_string(PositionInRun(puzzle, deduction.trialColumn, deduction.trialRow,
                                                Direction::Across)) +
                   "マス目に" + std::to_string(deduction.trialDigit) + "を仮に入れると矛盾します";
    }
    return std::string();
}

const char* const kNotAPuzzle = "この問題は成立していません";
const char* const kNoSolution = "この問題には解がありません";
const char* const kNotUnique = "この問題には別解があります．○のマスが決まりません";
const char* const kAllFilled = "すべてのマスが正しく埋まっています";

}  // namespace

std::string HintSentence(const Puzzle& puzzle, const Hint& hint) {
    switch (hint.outcome) {
        case HintOutcome::kNextCell:
            return DeductionSentence(puzzle, hint.deduction);
        case HintOutcome::kWrongEntry:
            return "○のマスの数字が間違っています";
        case HintOutcome::kAllFilled:
            return kAllFilled;
        case HintOutcome::kBeyondRules:
            return "このプログラムでは，次に決まるマスが見つかりません";
        case HintOutcome::kNotAPuzzle:
            return kNotAPuzzle;
        case HintOutcome::kNoSolution:
            return kNoSolution;
        case HintOutcome::kNotUnique:
            return kNotUnique;
        case HintOutcome::kCancelled:
            break;
    }
    return std::string();
}

std::string EntryCheckSentence(const EntryCheck& check) {
    switch (check.verdict) {
        case EntryVerdict::kNotAPuzzle:
            return kNotAPuzzle;
        case EntryVerdict::kNoSolution:
            return kNoSolution;
        case EntryVerdict::kNotUnique:
            return kNotUnique;
        case EntryVerdict::kChecked:
            break;
    }
    if (!check.wrong.empty()) {
        return "間違いが" + std::to_string(check.wrong.size()) + "か所あります";
    }
    if (check.entries == 0) {
        return "まだ数字が入っていません";
    }
    if (check.openCells == 0) {
        return kAllFilled;
    }
    return "ここまでの数字はすべて正しいです";
}

}  // namespace tallix
