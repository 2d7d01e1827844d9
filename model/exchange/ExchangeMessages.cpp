// The Japanese texts of the exchange formats' problems and notices.
#include "model/exchange/ExchangeMessages.h"

namespace tallix {

namespace {

std::string Num(int value) {
    return std::to_string(value);
}

// A limit in bytes: "1 MiB".
std::string SizeText(int bytes) {
    // Only exact multiples of 2^20 are shown in MiB, so kExchangeTextLimit gives "1 MiB"; any
    // other value is shown in bytes.
    return bytes % (1 << 20) == 0 ? Num(bytes >> 20) + " MiB" : Num(bytes) + " バイト";
}

std::string Quoted(const std::string& text) {
    return "「" + text + "」";
}

// Builds the place prefix. A URL names its character position and a file names its line and token;
// each part is left out when it is 0.
std::string Where(const ExchangeProblem& p) {
    std::string where;
    switch (p.format) {
        case ExchangeFormat::kPuzzLinkUrl:
            where = "URL";
            break;
        case ExchangeFormat::kPzprv3:
            where = "pzprv3 ﾌｧｲﾙ";
            break;
        case ExchangeFormat::kGridText:
            where = "盤面ﾃｷｽﾄ";
            break;
    }
    // For a URL only position counts, and line is ignored.
    if (p.format == ExchangeFormat::kPuzzLinkUrl && p.position > 0) {
        return where + "（" + Num(p.position) + "文字目）：";
    }
    if (p.line > 0 && p.position > 0) {
        return where + "（" + Num(p.line) + "行目の" + Num(p.position) + "番目）：";
    }
    if (p.line > 0) {
        return where + "（" + Num(p.line) + "行目）：";
    }
    return where + "：";
}

// Each code reads only its own fields: found is quoted, and expected and count are used as
// ExchangeProblem documents them. For kTooLarge, expected is shown as the columns and count as the
// rows.
std::string What(const ExchangeProblem& p) {
    switch (p.code) {
        case ExchangeError::kNone:
            return "問題はありません。";
        case ExchangeError::kEmpty:
            return "読み込む内容が空です。";
        case ExchangeError::kUnknownFormat:
            return "puzz.link のURL、pzprv3 ﾌｧｲﾙ、盤面ﾃｷｽﾄのどれとしても読めません。";
        case ExchangeError::kWrongGenre:
            return Quoted(p.found) + "の問題です。kakuro の問題だけを読み込めます。";
        case ExchangeError::kBadSize:
            return "盤面の大きさ" + Quoted(p.found) + "が読めません。整数で指定してください。";
        case ExchangeError::kSizeTooSmall:
            return "盤面の大きさ" + Quoted(p.found) +
                   "は小さすぎます。枠の内側に1マス以上必要です。";
        case ExchangeError::kSizeTooLarge:
            return "盤面の大きさ" + Quoted(p.found) +
                   "は大きすぎます。枠を含めて横25列×縦35行（枠の内側で横24列×縦34行、"
                   "縦横を入れ替えて入る盤面を含む）までしか読み込めません。";
        case ExchangeError::kTooLarge:
            return "盤面が大きすぎます（枠を含めて横" + Num(p.expected) + "列×縦" + Num(p.count) +
                   "行）。横25列×縦35行まで（縦横を入れ替えて入る盤面を含む）しか読み込めません。";
        case ExchangeError::kEndsEarly:
            return "問題の途中で終わっています。";
        case ExchangeError::kUnknownCharacter:
            return Quoted(p.found) + "が読めません。";
        case ExchangeError::kClueOutOfRange:
            return "合計数字" + Quoted(p.found) + "は 1～45 の範囲外です。";
        case ExchangeError::kBeyondBoard:
            return "白マスの数が盤面からはみ出しています。";
        case ExchangeError::kExtraData:
            return "問題の後に余分な" + Quoted(p.found) + "があります。";
        case ExchangeError::kTokenCount:
            return "項目が" + Num(p.count) + "個あります。" + Num(p.expected) + "個のはずです。";
        case ExchangeError::kWhiteInBorder:
            return "一番上の行と一番左の列には白マスを置けません。";
        case ExchangeError::kTooLong:
            return "読み込む内容が大きすぎます（" + SizeText(p.expected) +
                   "まで）。問題の一部だけを読み込むことはしません。";
        case ExchangeError::kAnswerLineShort:
            return "解答の行が途中で終わっています（項目が" + Num(p.count) + "個あります。" +
                   Num(p.expected) + "個のはずです）。";
        case ExchangeError::kAnswersEndEarly:
            return "解答が途中で終わっています（解答の行が" + Num(p.count) + "行あります。" +
                   Num(p.expected) + "行のはずです）。";
    }
    // Reached only for a value outside the declared codes; the switch names each of them.
    return "";
}

}  // namespace

std::string ExchangeProblemText(const ExchangeProblem& problem) {
    // These codes concern the text as a whole: no format was settled, or the text was refused
    // before any reading. So only the sentence is returned, with no format or place before it.
    if (problem.code == ExchangeError::kEmpty || problem.code == ExchangeError::kUnknownFormat ||
        problem.code == ExchangeError::kTooLong) {
        return What(problem);
    }
    // A kTooLarge with neither a line nor a position has no place to name, so it drops the prefix
    // as well.
    if (problem.code == ExchangeError::kTooLarge && problem.line == 0 && problem.position == 0) {
        return What(problem);
    }
    return Where(problem) + What(problem);
}

std::string ExchangeNoticeText(const ExchangeNotice& notice) {
    switch (notice.kind) {
        case ExchangeNoticeKind::Turned:
            return "盤面が大きいため、縦と横を入れ替えて読み込みました（枠を含めて横" +
                   Num(notice.columns) + "列×縦" + Num(notice.rows) + "行）。";
        case ExchangeNoticeKind::PlacedInCorner:
            return "盤面が小さいため、横" + Num(notice.columns) + "列×縦" + Num(notice.rows) +
                   "行の盤面の左上に置き、残りを黒マスにしました。";
        case ExchangeNoticeKind::RunWithoutClue:
            // x and y are 0-based board coordinates where 0 is the border, so adding 1 gives
            // positions counted from the top-left with the border included. Example: x = 0, y = 3
            // reads as row 4, column 1.
            return "上から" + Num(notice.y + 1) + "行目、左から" + Num(notice.x + 1) +
                   "列目の黒マスから" + (notice.direction == Direction::Across ? "右" : "下") +
                   "へ続く白マスに合計数字がありません。";
    }
    return "";
}

}  // namespace tallix
