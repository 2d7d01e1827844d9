/*
 * Holds every dialog's layout as static tables and looks one up by dialog id. Template wraps each
 * control array and records its length, and the results form kTemplates. FindDialogTemplate scans
 * kTemplates linearly. Rows are kept in tab order, so the order of each array is the order in
 * which focus moves through its controls.
 */
#include "ui/DialogTemplates.h"

#include "ui/CommandIds.h"

namespace tallix {
namespace {

// Several controls share -1, so this id never singles one out.
constexpr int kNoId = -1;
// Short aliases that keep each table row on one line.
constexpr ControlKind kDefault = ControlKind::DefaultButton;
constexpr ControlKind kButton = ControlKind::Button;
constexpr ControlKind kStatic = ControlKind::Static;
constexpr ControlKind kEdit = ControlKind::Edit;
constexpr ControlKind kBitmap = ControlKind::Bitmap;
constexpr ControlKind kIcon = ControlKind::Icon;

// The fields are kind, id, text, picture resource, then x, y, width and height in dialog units.
const ControlTemplate kAbout[] = {
    {kIcon, kNoId, nullptr, IDR_MAINFRAME, 6, 24, 18, 20},
    {kStatic, kNoId, "簡易タリックス　Ver 3.2", 0, 6, 6, 74, 8},
    {kStatic, kNoId, "Qt 6 版 (Tallix 0.1)", 0, 30, 18, 65, 8},
    {kDefault, IDOK, "OK", 0, 45, 33, 32, 14},
};

// OK comes first in tab order even though the question text sits above both buttons on the screen.
const ControlTemplate kSizeConfirm[] = {
    {kDefault, IDOK, "OK", 0, 6, 18, 29, 14},
    {kButton, IDCANCEL, "ｷｬﾝｾﾙ", 0, 42, 18, 29, 14},
    {kStatic, kNoId, "サイズを変更しますか？", 0, 6, 6, 72, 9},
};

// The edit fields carry IDC_WIDTH and IDC_HEIGHT, so code can reach them through
// CDialog::GetDlgItem. Their labels state the ranges 5 to 25 across and 5 to 35 down.
const ControlTemplate kSize[] = {
    {kStatic, kNoId, "横ｻｲｽﾞ(5～25)", 0, 6, 6, 45, 8},
    {kEdit, IDC_WIDTH, nullptr, 0, 57, 3, 15, 12},
    {kStatic, kNoId, "縦ｻｲｽﾞ(5～35)", 0, 6, 18, 45, 8},
    {kEdit, IDC_HEIGHT, nullptr, 0, 57, 15, 15, 12},
    {kDefault, IDOK, "OK", 0, 6, 30, 30, 14},
    {kButton, IDCANCEL, "ｷｬﾝｾﾙ", 0, 42, 30, 30, 14},
};

// The third row continues the second row's sentence and is indented 6 units further so it lines up
// under its text.
const ControlTemplate kRules[] = {
    {kDefault, IDOK, "OK", 0, 141, 117, 24, 14},
    {kStatic, kNoId, "★白マスには，１～９の数字が入ります．", 0, 3, 3, 120, 8},
    {kStatic, kNoId, "★黒マスの中の三角形に記載されている数字は，その右", 0, 3, 15, 165, 8},
    {kStatic, kNoId, "または下の白マスの区切られた列の合計数字です．", 0, 9, 24, 153, 8},
    {kStatic, kNoId, "★区切られた白マスの中に同じ数字は入りません．", 0, 3, 36, 150, 8},
    {kBitmap, kNoId, nullptr, IDB_RUN_EXAMPLES, 33, 45, 103, 31},
    {kStatic, kNoId, "★解答例", 0, 6, 81, 33, 8},
    {kBitmap, kNoId, nullptr, IDB_EXAMPLE_PUZZLE, 12, 93, 56, 65},
    {kBitmap, kNoId, nullptr, IDB_EXAMPLE_SOLUTION, 81, 93, 56, 65},
    {kStatic, kNoId, "→", 0, 72, 123, 9, 8},
};

// Continuation lines start at x 57, under the text that follows each row's label.
const ControlTemplate kCreationHelp[] = {
    {kDefault, IDOK, "OK", 0, 153, 84, 27, 14},
    {kStatic, kNoId, "マウス左クリック：マスの中に数字をセットします．", 0, 6, 6, 144, 8},
    {kStatic, kNoId, "１度目のクリックで黒マスに変わり，２度目の", 0, 57, 15, 129, 8},
    {kStatic, kNoId, "クリックで右か下どちらかクリックした場所に", 0, 57, 24, 129, 8},
    {kStatic, kNoId, "数字が入ります．", 0, 57, 33, 51, 8},
    {kStatic, kNoId, "マウス右クリック：マスの中の数字をクリアします．", 0, 6, 45, 147, 8},
    {kStatic, kNoId, "１度目のクリックで数字が消え，数字のない時", 0, 57, 54, 132, 8},
    {kStatic, kNoId, "のクリックで白マスに戻ります．", 0, 57, 63, 93, 8},
    {kStatic, kNoId, "数字バークリック：セットする数字を選択します．", 0, 6, 75, 138, 8},
    {kStatic, kNoId, "「全クリア」　　：全ての数字をクリアします．", 0, 6, 87, 126, 8},
    {kStatic, kNoId, "「解答モードへ」：解答モードへ移行します．", 0, 6, 99, 126, 8},
};

const ControlTemplate kAnswerHelp[] = {
    {kDefault, IDOK, "OK", 0, 65, 75, 27, 14},
    {kStatic, kNoId, "マウス左クリック：マスの中に数字をセットします．", 0, 6, 6, 144, 8},
    {kStatic, kNoId, "数字バークリック：セットする数字を選択します．", 0, 6, 18, 138, 8},
    {kStatic, kNoId, "「一つ戻る」　　：セットした数字を一つ戻します．", 0, 6, 30, 135, 8},
    {kStatic, kNoId, "「最初に戻る」　：解答モードの初期状態に戻ります．", 0, 6, 42, 150, 8},
    {kStatic, kNoId, "「自動解答」　　：自動解答を行います．", 0, 6, 54, 111, 8},
    {kStatic, kNoId, "「作製モードへ」：作製モードへ移行します．", 0, 6, 66, 126, 8},
};

const ControlTemplate kExitConfirm[] = {
    {kDefault, IDOK, "OK", 0, 3, 18, 27, 14},
    {kButton, IDCANCEL, "ｷｬﾝｾﾙ", 0, 36, 18, 27, 14},
    {kStatic, kNoId, "終了しますか？", 0, 9, 6, 48, 8},
};

// N is deduced from the array, so a row added to a table is counted without editing kTemplates.
template <int N>
constexpr DialogTemplate Template(int id, const char* title, int width, int height,
                                  const ControlTemplate (&controls)[N]) {
    return {id, title, width, height, controls, N};
}

// A dialog whose id is not listed here gets no controls, because CDialog builds nothing when
// FindDialogTemplate returns nullptr.
const DialogTemplate kTemplates[] = {
    Template(IDD_ABOUTBOX, "ﾊﾞｰｼﾞｮﾝ情報", 95, 51, kAbout),
    Template(IDD_SIZE_CONFIRM, "サイズ変更確認", 81, 37, kSizeConfirm),
    Template(IDD_SIZE, "サイズ指定", 78, 49, kSize),
    Template(IDD_RULES, "タリックスのルール説明", 167, 163, kRules),
    Template(IDD_HELP_CREATION, "操作説明（作成時）", 191, 111, kCreationHelp),
    Template(IDD_HELP_ANSWER, "操作説明（解答時）", 159, 93, kAnswerHelp),
    Template(IDD_EXIT_CONFIRM, "終了確認", 66, 37, kExitConfirm),
};

}  // namespace

// Returns a pointer into the static table, valid for the whole run. If two ids were equal, the
// earlier row would win.
const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& dialogTemplate : kTemplates) {
        if (dialogTemplate.id == id) {
            return &dialogTemplate;
        }
    }
    return nullptr;
}

}  // namespace tallix
