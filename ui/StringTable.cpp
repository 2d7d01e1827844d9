/*
 * Looks up each UiText in a fixed table of UTF-8 literals, in table order. An id that has no row
 * gives an empty QString rather than an error.
 */
#include "ui/StringTable.h"

namespace tallix {
namespace {

// One row: the name and its text as a UTF-8 literal with static lifetime.
struct StringEntry {
    UiText id;
    const char* text;
};

// The %1 and %2 markers are QString::arg placeholders. The order of the rows does not matter for
// lookup, but each id should appear once.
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
    {UiText::ImportFilters, "pzprv3 ﾌｧｲﾙ (*.txt);;盤面ﾃｷｽﾄ (*.txt);;puzz.link URL (*.url *.txt)"},
    {UiText::UrlFilter, "puzz.link URL (*.url)"},
    {UiText::Pzprv3Filter, "pzprv3 ﾌｧｲﾙ (*.txt)"},
    {UiText::GridTextFilter, "盤面ﾃｷｽﾄ (*.txt)"},
    {UiText::PngFilter, "PNG 画像 (*.png)"},
    {UiText::SvgFilter, "SVG 画像 (*.svg)"},
    {UiText::ImportFailed, "他の形式から読み込めませんでした。"},
    {UiText::PasteFailed, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞから読み込めませんでした。"},
    {UiText::ExchangeExportFailed, "他の形式で保存できませんでした。"},
    {UiText::ImageSaveFailed, "画像として保存できませんでした。"},
};

}  // namespace

QString UiString(UiText id) {
    // A linear search over the rows. The first row with a matching id wins, so a later row with
    // the same id would never be returned.
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) {
            return QString::fromUtf8(entry.text);
        }
    }
    return QString();
}

}  // namespace tallix
