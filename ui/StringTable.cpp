#include "ui/StringTable.h"

namespace tallix {
namespace {

struct StringEntry {
    UiText id;
    const char* text;
};

const StringEntry kStrings[] = {
    {UiText::AppTitle, "簡易タリックス"},
    {UiText::WindowTitle, "解答ツール"},
    {UiText::UntitledTitle, "タリックス"},
    {UiText::ParseInt, "整数を入力してください。"},
    {UiText::ParseIntRange, "%1 から %2 までの整数を入力してください。"},
    {UiText::SaveFailed, "ﾃﾞｰﾀを保存できませんでした。"},
    {UiText::ExportFailed, "ﾃｷｽﾄ形式で保存できませんでした。"},
    {UiText::DataFilter, "Data Files (*.sum)"},
    {UiText::TextFilter, "TXTﾌｧｲﾙ (*.txt)"},
};

}  // namespace

QString UiString(UiText id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) {
            return QString::fromUtf8(entry.text);
        }
    }
    return QString();
}

}  // namespace tallix
