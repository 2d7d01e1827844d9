#include "ui/StringTable.h"

#include <QStringList>

#include "ui/CommandIds.h"

namespace tallix {
namespace {

struct StringEntry {
    int id;
    const char* text;
};

const StringEntry kStrings[] = {
    // Frame title, document name and an empty third part.
    {IDR_MAINFRAME, "解答ツール\nタリックス\n"},
    {IDS_APP_TITLE, "簡易タリックス"},
    {IDP_PARSE_INT, "整数を入力してください。"},
    {IDP_PARSE_INT_RANGE, "%1 から %2 までの整数を入力してください。"},
    {IDP_SAVE_FAILED, "ﾃﾞｰﾀを保存できませんでした。"},
    {IDP_EXPORT_FAILED, "ﾃｷｽﾄ形式で保存できませんでした。"},
    {IDS_FILTER_DATA, "Data Files (*.sum)"},
    {IDS_FILTER_TEXT, "TXTﾌｧｲﾙ (*.txt)"},
};

}  // namespace

QString LoadResourceString(int id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) {
            return QString::fromUtf8(entry.text);
        }
    }
    return QString();
}

QString DocumentStringPart(DocStringPart part) {
    const QStringList parts = LoadResourceString(IDR_MAINFRAME).split(QLatin1Char('\n'));
    const int index = static_cast<int>(part);
    return index < parts.size() ? parts[index] : QString();
}

}  // namespace tallix
