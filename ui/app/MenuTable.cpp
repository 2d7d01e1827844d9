/*
 * Lays out four popups (file, size, tools and help), each followed by its items and separators
 * until the next popup row. The text is read as UTF-8, with & before the mnemonic letter and a tab
 * before the key name shown at the right.
 */
#include "ui/app/MenuTable.h"

namespace tallix {

// Popup and separator rows leave command value-initialized, and BuildMenuBar reads command only on
// item rows. Mnemonics need only be unique within one popup, so &T serves both a file item and the
// tools popup on the menu bar.
const MenuEntry kMainMenu[] = {
    {MenuRow::Popup, "ﾌｧｲﾙ(&F)", {}},
    {MenuRow::Item, "ﾃﾞｰﾀを読み込む(&O)\tCtrl+O", Command::OpenPuzzle},
    {MenuRow::Item, "ﾃﾞｰﾀを保存する(&S)\tCtrl+S", Command::SavePuzzle},
    {MenuRow::Item, "名前を付けて保存(&A)...\tCtrl+Shift+S", Command::SavePuzzleAs},
    {MenuRow::Item, "ﾃｷｽﾄ形式で保存(&T)", Command::SaveText},
    {MenuRow::Item, "他の形式から読み込む(&I)...", Command::ImportPuzzle},
    {MenuRow::Item, "他の形式で保存(&E)...", Command::ExportPuzzle},
    {MenuRow::Item, "画像として保存(&G)...", Command::SaveImage},
    {MenuRow::Separator, nullptr, {}},
    {MenuRow::Item, "印刷(&P)...\tCtrl+P", Command::Print},
    {MenuRow::Item, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", Command::PrintPreview},
    {MenuRow::Item, "ﾌﾟﾘﾝﾀの設定(&R)...", Command::PrinterSetup},
    {MenuRow::Separator, nullptr, {}},
    {MenuRow::Item, "簡易ﾀﾘｯｸｽの終了(&X)", Command::Exit},

    {MenuRow::Popup, "ｻｲｽﾞ(&W)", {}},
    {MenuRow::Item, "縦10*横10 (&A)", Command::SizeTenByTen},
    {MenuRow::Item, "縦12*横12 (&B)", Command::SizeTwelveByTwelve},
    {MenuRow::Item, "ｻｲｽﾞ指定  (&C)", Command::SizeCustom},
    {MenuRow::Separator, nullptr, {}},
    {MenuRow::Item, "不連続ﾀﾘｯｸｽﾓｰﾄﾞ", Command::NonConsecutive},

    {MenuRow::Popup, "ﾂｰﾙ(&T)", {}},
    {MenuRow::Item, "別解ﾁｪｯｸ(&U)\tCtrl+U", Command::CheckUniqueness},
    {MenuRow::Item, "ﾋﾝﾄ(&H)\tCtrl+H", Command::ShowHint},
    {MenuRow::Item, "入力ﾁｪｯｸ(&K)", Command::CheckEntries},
    {MenuRow::Item, "ﾒﾓを埋める(&M)\tCtrl+M", Command::FillPencilMarks},
    {MenuRow::Item, "組み合わせ(&C)\tCtrl+K", Command::ShowCombinations},
    {MenuRow::Separator, nullptr, {}},
    {MenuRow::Item, "問題の自動作成(&G)...\tCtrl+G", Command::GeneratePuzzle},
    {MenuRow::Item, "合計の自動作成(&S)...", Command::FillPattern},

    {MenuRow::Popup, "ﾍﾙﾌﾟ(&H)", {}},
    {MenuRow::Item, "ﾙｰﾙ説明(&R)", Command::HelpRules},
    {MenuRow::Separator, nullptr, {}},
    {MenuRow::Item, "操作説明(作成時)(&Q)", Command::HelpCreation},
    {MenuRow::Item, "操作説明(解答時)(&A)", Command::HelpAnswer},
    {MenuRow::Separator, nullptr, {}},
    {MenuRow::Item, "ﾊﾞｰｼﾞｮﾝ情報 (&V)", Command::About},
};

// The count comes from the array's size, so rows added above need no other change.
const std::size_t kMainMenuSize = sizeof(kMainMenu) / sizeof(kMainMenu[0]);

}  // namespace tallix
