/*
 * Lists the main menu as flat rows, where the Item and Separator rows after each Popup row belong
 * to that popup. Text after a tab is shown as the item's shortcut, and & marks the mnemonic
 * letter.
 */
#include "ui/MenuTable.h"

#include "ui/CommandIds.h"

namespace tallix {

const MenuEntry kMainMenu[] = {
    {MenuRow::Popup, "ﾌｧｲﾙ(&F)", 0},
    {MenuRow::Item, "ﾃﾞｰﾀを読み込む(&O)\tCtrl+O", ID_FILE_OPEN},
    {MenuRow::Item, "ﾃﾞｰﾀを保存する(&S)\tCtrl+S", ID_FILE_SAVE_AS},
    {MenuRow::Item, "ﾃｷｽﾄ形式で保存(&T)", ID_FILE_SAVE_TEXT},
    {MenuRow::Separator, nullptr, 0},
    {MenuRow::Item, "印刷(&P)...\tCtrl+P", ID_FILE_PRINT},
    {MenuRow::Item, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", ID_FILE_PRINT_PREVIEW},
    {MenuRow::Item, "ﾌﾟﾘﾝﾀの設定(&R)...", ID_FILE_PRINT_SETUP},
    {MenuRow::Separator, nullptr, 0},
    {MenuRow::Item, "簡易ﾀﾘｯｸｽの終了(&X)", ID_APP_EXIT},

    {MenuRow::Popup, "ｻｲｽﾞ(&W)", 0},
    {MenuRow::Item, "縦10*横10 (&A)", ID_SIZE_10X10},
    {MenuRow::Item, "縦12*横12 (&B)", ID_SIZE_12X12},
    {MenuRow::Item, "ｻｲｽﾞ指定  (&C)", ID_SIZE_CUSTOM},
    {MenuRow::Separator, nullptr, 0},
    {MenuRow::Item, "不連続ﾀﾘｯｸｽﾓｰﾄﾞ", ID_NONCONSECUTIVE},

    {MenuRow::Popup, "ﾍﾙﾌﾟ(&H)", 0},
    {MenuRow::Item, "ﾙｰﾙ説明(&R)", ID_HELP_RULES},
    {MenuRow::Separator, nullptr, 0},
    {MenuRow::Item, "操作説明(作成時)(&Q)", ID_HELP_CREATION},
    {MenuRow::Item, "操作説明(解答時)(&A)", ID_HELP_ANSWER},
    {MenuRow::Separator, nullptr, 0},
    {MenuRow::Item, "ﾊﾞｰｼﾞｮﾝ情報 (&V)", ID_APP_ABOUT},
};

// Counted from the array itself, so adding rows needs no change here.
const std::size_t kMainMenuSize = sizeof(kMainMenu) / sizeof(kMainMenu[0]);

}  // namespace tallix
