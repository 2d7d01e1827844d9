/*
 * Keeps every UiText's wording as a UTF-8 literal in one table and finds it by a linear search on
 * the id. UiString decodes the found text into a QString and UiUtf8 hands the same bytes over as a
 * std::string. An id without an entry yields an empty text in both forms. Texts with %1 to %5 are
 * templates that callers fill with QString::arg; for example, SizeDialog fills ParseIntRange with
 * its minimum and then its maximum.
 */
#include "ui/common/StringTable.h"

namespace tallix {
namespace {

// Pairs one id with its text. The text is a string literal with static storage, so the pointer
// stays valid for the whole run.
struct StringEntry {
    UiText id;
    const char* text;
};

// Lookup compares ids, so the rows need not follow the enum's order. If an id appears twice, the
// first row wins. If an id is missing, its text is empty. Each %n marker must match the arg calls
// its caller makes: ParseIntRange gets two, so "%1" takes the minimum and "%2" the maximum.
const StringEntry kStrings[] = {
    {UiText::AppTitle, "簡易タリックス"},
    {UiText::WindowTitle, "解答ツール"},
    {UiText::UntitledTitle, "タリックス"},
    {UiText::ParseInt, "整数を入力してください。"},
    {UiText::ParseIntRange, "%1 から %2 までの整数を入力してください。"},
    {UiText::SaveFailed, "ﾃﾞｰﾀを保存できませんでした。"},
    {UiText::ExportFailed, "ﾃｷｽﾄ形式で保存できませんでした。"},
    {UiText::LoadProblemTip, "読み込めなかった理由: %1"},
    {UiText::DataFilter, "Data Files (*.sum)"},
    {UiText::TextFilter, "TXTﾌｧｲﾙ (*.txt)"},
    {UiText::ImportFilters,
     "読み込める形式 (*.url *.txt);;pzprv3 ﾌｧｲﾙ (*.txt);;盤面ﾃｷｽﾄ (*.txt);;puzz.link URL (*.url "
     "*.txt)"},
    {UiText::UrlFilter, "puzz.link URL (*.url)"},
    {UiText::Pzprv3Filter, "pzprv3 ﾌｧｲﾙ (*.txt)"},
    {UiText::GridTextFilter, "盤面ﾃｷｽﾄ (*.txt)"},
    {UiText::PngFilter, "PNG 画像 (*.png)"},
    {UiText::SvgFilter, "SVG 画像 (*.svg)"},
    {UiText::ImportFailed, "他の形式から読み込めませんでした。"},
    {UiText::PasteFailed, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから読み込めませんでした。"},
    {UiText::ExchangeExportFailed, "他の形式で保存できませんでした。"},
    {UiText::ImageSaveFailed, "画像として保存できませんでした。"},
    {UiText::CheckRunning, "別解を調べています..."},
    {UiText::CheckProgress, "%1 通りの場合を調べました"},
    {UiText::CheckNoSolution, "この問題には解がありません。"},
    {UiText::CheckUnique, "この問題の解は一つだけです。"},
    {UiText::CheckUniqueSolvable, "このプログラムで解けます。難易度＝%1"},
    {UiText::CheckUniqueBeyond, "ただし、このプログラムでは解けません。"},
    {UiText::HintRunning, "ヒントを探しています..."},
    {UiText::HintAnswerModeOnly, "ヒントは解答モードで使えます。"},
    {UiText::EntryCheckRunning, "入力をチェックしています..."},
    {UiText::EntryCheckAnswerModeOnly, "入力チェックは解答モードで使えます。"},
    {UiText::FillMarksAnswerModeOnly, "メモは解答モードで使えます。"},
    {UiText::GenerateTitle, "問題の自動作成"},
    {UiText::GenerateWidth, "横(&W):"},
    {UiText::GenerateHeight, "縦(&H):"},
    {UiText::GenerateTarget, "難易度(&D):"},
    {UiText::GenerateAnyStars, "指定しない"},
    {UiText::GenerateRunning, "問題を作成しています..."},
    {UiText::GenerateProgress, "%1 回目の試行"},
    {UiText::GenerateOutOfTries, "指定の難易度の問題を作成できませんでした。"},
    {UiText::GenerateRefused, "問題を作成できませんでした。\n\n%1"},
    {UiText::GenerateFillPattern, "盤面の黒マスに合計を付ける(&P)"},
    {UiText::GenerateLastResult, "前回：%1 → %2，ｽｺｱ＝%3，%4 秒"},
    {UiText::GenerateNoPattern, "盤面に黒マスがありません。黒マスを置いてから使ってください。"},
    {UiText::PatternAcross, "ヨコ"},
    {UiText::PatternDown, "タテ"},
    {UiText::PatternLoneCell,
     "左から%1列目，上から%2行目の白マスは，%3の列が1マスだけです（2マス以上にしてください）。"},
    {UiText::PatternLongRun,
     "左から%1列目，上から%2行目から始まる%3の列が%4マスあります（9マスまでにしてください）。"},
    {UiText::PatternClueWithoutRun,
     "左から%1列目，上から%2行目の%3の合計の先に白マスがありません。"},
    {UiText::PatternClueImpossible,
     "左から%1列目，上から%2行目の%3の合計%4は，%5マスの数字では作れません。"},
    {UiText::PatternWhiteBorder, "左から%1列目，上から%2行目は外枠ですが，白マスになっています。"},
    {UiText::PatternNoWhiteCell, "白マスがありません。"},
    {UiText::PatternNoUniqueFill,
     "左から%1列目，上から%2行目のあたりのマスが，%3回試しても一つに決まりませんでした。"},
    {UiText::PatternNoUniqueFillUnplaced, "%1回試しても，マスが一つに決まりませんでした。"},
    {UiText::PatternMirroredBlock,
     "左から%1列目，上から%2行目から始まる横%3マス，縦%4マスの白マスは黒マスで囲まれています。"
     "9マスの列の合計はどれも45になるため，%5ものも答えになり，答えが一つに決まりません。"},
    {UiText::PatternMirroredUpsideDown, "上下を入れ替えた"},
    {UiText::PatternMirroredLeftRight, "左右を入れ替えた"},
    {UiText::PatternGivensContradict, "付いている合計をすべて満たす数字の入れ方がありません。"},
    {UiText::PatternGivensAmbiguous,
     "すべての列に合計が付いていますが，答えが2通り以上あります（左から%1列目，上から%2行目で"
     "異なります）。"},
    {UiText::PatternGivensFixed,
     "すべての列に合計が付いていて，答えは一つですが，難易度が%1（ｽｺｱ＝%2）で，指定と異なります。"},
    {UiText::PatternGivensUnsolved,
     "すべての列に合計が付いていて，答えは一つですが，このプログラムでは解けません。"},
    {UiText::ScoreCaption, "難易度ｽｺｱ＝%1"},
    {UiText::PrintFailed, "印刷できませんでした。"},
    {UiText::Cancel, "ｷｬﾝｾﾙ"},
    {UiText::SideAcross, "ﾖｺ"},
    {UiText::SideDown, "ﾀﾃ"},
    {UiText::TypedClue, "%1：%2"},
    {UiText::KeyDigitOnFilledCell, "このマスにはもう数字が入っています．消してから入れてください"},
    {UiText::KeyDigitOnBlackCell, "黒マスには数字を入れられません"},
    {UiText::KeyMarkOnFilledCell, "数字の入ったマスにはメモを書けません"},
    {UiText::KeyClueOutOfRange, "合計の数字は3～45にしてください"},
    {UiText::KeyClueOnWhiteCell, "合計は黒マスに入れてください"},
    {UiText::KeyNoAcrossRun, "このマスの右に白マスがないので，ヨコの合計は入れられません"},
    {UiText::KeyNoDownRun, "このマスの下に白マスがないので，タテの合計は入れられません"},
    {UiText::KeyClueAlreadySet, "この側にはもう合計が入っています．消してから入れてください"},
    {UiText::CombinationTitle, "組み合わせ"},
    {UiText::CombinationNoClue, "%1：合計がありません"},
    {UiText::CombinationRun, "%1%2：%3ﾏｽ"},
    {UiText::CombinationEntered, "（入力済み %1，残り%2ﾏｽで%3）"},
    {UiText::CombinationFilled, "すべて埋まっています"},
    {UiText::CombinationNone, "入る組み合わせがありません"},
    {UiText::CombinationShared, "共通の数字：%1"},
    {UiText::CombinationSharedNone, "なし"},
    {UiText::CombinationNoRun, "白マスか合計のマスにカーソルを置いてください"},
    {UiText::SaveChangesQuestion, "問題が変更されています．保存しますか？"},
    {UiText::SaveChangesSave, "保存する(&S)"},
    {UiText::SaveChangesDiscard, "保存しない(&N)"},
    {UiText::SavedInPlace, "%1 に保存しました"},
    {UiText::FirstUntitledName, "問題1.sum"},
};

// Scans the table from the top, so the cost grows with the number of rows. It returns "" rather
// than nullptr for an unlisted id, so both public functions can convert the result without
// checking it.
const char* Text(UiText id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return "";
}

}  // namespace

// Decodes as UTF-8, which is the form the table's literals are read in. Each call builds a new
// QString.
QString UiString(UiText id) {
    return QString::fromUtf8(Text(id));
}

// Copies the bytes unchanged and does no decoding. An unlisted id gives an empty string.
std::string UiUtf8(UiText id) {
    return Text(id);
}

}  // namespace tallix
