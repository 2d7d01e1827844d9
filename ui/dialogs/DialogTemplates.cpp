/*
 * Describes each dialog as a static array of ControlTemplate rows, with positions and sizes in
 * dialog units. The Template helper wraps each array with its id, title, client size and length
 * into kTemplates, and FindDialogTemplate picks one entry by id. BuildDialog turns a template into
 * widgets in row order, which becomes the tab order. It wires the Ok and Cancel ids to accept and
 * reject and loads pictures from the resource paths. Each row reads: kind, id, text, picture, x,
 * y, width, height.
 */
#include "ui/dialogs/DialogTemplates.h"

#include "ui/common/ResourcePaths.h"

namespace tallix {
namespace {

// Short aliases keep each template row on one line.
constexpr ControlId kNoId = ControlId::None;
constexpr ControlId kOk = ControlId::Ok;
constexpr ControlId kCancel = ControlId::Cancel;
constexpr ControlKind kDefault = ControlKind::DefaultButton;
constexpr ControlKind kButton = ControlKind::Button;
constexpr ControlKind kStatic = ControlKind::Static;
constexpr ControlKind kEdit = ControlKind::Edit;
constexpr ControlKind kBitmap = ControlKind::Bitmap;
constexpr ControlKind kIcon = ControlKind::Icon;

// The icon row's 18 by 20 unit area only places it, because the builder always shows icons at 32
// by 32 pixels. The third row joins TALLIX_VERSION to its neighbouring literals at compile time,
// so that macro must expand to a string literal. The OK button's x of 45 units becomes (45*7 + 2)
// / 4 = 79 pixels.
const ControlTemplate kAbout[] = {
    {kIcon, kNoId, nullptr, kAppIconPath, 6, 24, 18, 20},
    {kStatic, kNoId, "簡易タリックス　Ver 3.2", nullptr, 6, 6, 74, 8},
    {kStatic, kNoId, "Qt 6 版 (Tallix " TALLIX_VERSION ")", nullptr, 30, 18, 65, 8},
    {kDefault, kOk, "OK", nullptr, 45, 33, 32, 14},
};

// OK comes first, so it takes the first tab stop. The label is created last and has no id.
const ControlTemplate kSizeConfirm[] = {
    {kDefault, kOk, "OK", nullptr, 6, 18, 29, 14},
    {kButton, kCancel, "ｷｬﾝｾﾙ", nullptr, 42, 18, 29, 14},
    {kStatic, kNoId, "サイズを変更しますか？", nullptr, 6, 6, 72, 9},
};

// SizeDialog looks up the two edit fields by their ids, so renaming or dropping those ids leaves
// it with null fields. The ranges shown in the labels are only text; the values are checked
// against SizeDialog's own limits. A field 15 units wide becomes (105 + 2) / 4 = 26 pixels.
const ControlTemplate kSize[] = {
    {kStatic, kNoId, "横ｻｲｽﾞ(5～25)", nullptr, 6, 6, 45, 8},
    {kEdit, ControlId::WidthField, nullptr, nullptr, 57, 3, 15, 12},
    {kStatic, kNoId, "縦ｻｲｽﾞ(5～35)", nullptr, 6, 18, 45, 8},
    {kEdit, ControlId::HeightField, nullptr, nullptr, 57, 15, 15, 12},
    {kDefault, kOk, "OK", nullptr, 6, 30, 30, 14},
    {kButton, kCancel, "ｷｬﾝｾﾙ", nullptr, 42, 30, 30, 14},
};

// Bitmaps are shown at their pixel size, so their unit areas matter only when a picture fails to
// load. The OK button is the first row and so holds the first tab stop, even though it sits at the
// bottom right.
const ControlTemplate kRules[] = {
    {kDefault, kOk, "OK", nullptr, 141, 117, 24, 14},
    {kStatic, kNoId, "★白マスには，１～９の数字が入ります．", nullptr, 3, 3, 120, 8},
    {kStatic, kNoId, "★黒マスの中の三角形に記載されている数字は，その右", nullptr, 3, 15, 165, 8},
    {kStatic, kNoId, "または下の白マスの区切られた列の合計数字です．", nullptr, 9, 24, 153, 8},
    {kStatic, kNoId, "★区切られた白マスの中に同じ数字は入りません．", nullptr, 3, 36, 150, 8},
    {kBitmap, kNoId, nullptr, kRulesRunsPath, 33, 45, 103, 31},
    {kStatic, kNoId, "★解答例", nullptr, 6, 81, 33, 8},
    {kBitmap, kNoId, nullptr, kRulesExamplePuzzlePath, 12, 93, 56, 65},
    {kBitmap, kNoId, nullptr, kRulesExampleSolutionPath, 81, 93, 56, 65},
    {kStatic, kNoId, "→", nullptr, 72, 123, 9, 8},
};

// Continuation lines start at x = 57 to indent under the key's name. A label whose text runs wider
// than its area grows to fit, and the dialog then widens to keep the margin. The client height of
// 245 units becomes (2940 + 4) / 8 = 368 pixels.
const ControlTemplate kCreationHelp[] = {
    {kDefault, kOk, "OK", nullptr, 159, 225, 27, 14},
    {kStatic, kNoId, "マウス左クリック：マスの中に数字をセットします．", nullptr, 6, 6, 144, 8},
    {kStatic, kNoId, "１度目のクリックで黒マスに変わり，２度目の", nullptr, 57, 15, 129, 8},
    {kStatic, kNoId, "クリックで右か下どちらかクリックした場所に", nullptr, 57, 24, 129, 8},
    {kStatic, kNoId, "数字が入ります．", nullptr, 57, 33, 51, 8},
    {kStatic, kNoId, "マウス右クリック：マスの中の数字をクリアします．", nullptr, 6, 45, 147, 8},
    {kStatic, kNoId, "１度目のクリックで数字が消え，数字のない時", nullptr, 57, 54, 132, 8},
    {kStatic, kNoId, "のクリックで白マスに戻ります．", nullptr, 57, 63, 93, 8},
    {kStatic, kNoId, "数字バークリック：セットする数字を選択します．", nullptr, 6, 75, 138, 8},
    {kStatic, kNoId, "「全クリア」　　：全ての数字をクリアします．", nullptr, 6, 87, 126, 8},
    {kStatic, kNoId, "「解答モードへ」：解答モードへ移行します．", nullptr, 6, 99, 126, 8},
    {kStatic, kNoId, "矢印キー　：カーソルを動かします．Ctrlと一緒に", nullptr, 6, 111, 180, 8},
    {kStatic, kNoId, "押すと列の端へ，Home／Endで左右の端へ．", nullptr, 57, 120, 129, 8},
    {kStatic, kNoId, "スペースキー：白マスと黒マスを切り替えます．", nullptr, 6, 132, 180, 8},
    {kStatic, kNoId, "数字キー　：数字を打ってEnterで，太い線の側に数字が", nullptr, 6, 144, 180,
     8},
    {kStatic, kNoId, "入ります．「／」では入れてから反対側へ移り，", nullptr, 57, 153, 129, 8},
    {kStatic, kNoId, "Tabでは側だけが変わります．", nullptr, 57, 162, 129, 8},
    {kStatic, kNoId, "BSで一字戻し，Escで取り消します．", nullptr, 57, 171, 129, 8},
    {kStatic, kNoId, "合計はタテから入り，Enterの後はタテに戻ります．", nullptr, 57, 180, 129, 8},
    {kStatic, kNoId, "入力中の側と数字は「ﾀﾃ：16」のように出ます．", nullptr, 57, 189, 129, 8},
    {kStatic, kNoId, "Deleteキー：カーソルの側の数字をクリアします．", nullptr, 6, 201, 180, 8},
    {kStatic, kNoId, "Ctrl＋Z，Ctrl＋Y：一つ戻し，やり直します．", nullptr, 6, 213, 180, 8},
};

// Built the same way as the creation sheet: one Static row per line, continuations at x = 57, and
// OK first in tab order.
const ControlTemplate kAnswerHelp[] = {
    {kDefault, kOk, "OK", nullptr, 80, 240, 27, 14},
    {kStatic, kNoId, "マウス左クリック：マスの中に数字をセットします．", nullptr, 6, 6, 144, 8},
    {kStatic, kNoId, "数字バークリック：セットする数字を選択します．", nullptr, 6, 18, 138, 8},
    {kStatic, kNoId, "「一つ戻る」　　：セットした数字を一つ戻します．", nullptr, 6, 30, 135, 8},
    {kStatic, kNoId, "「最初に戻る」　：解答モードの初期状態に戻ります．", nullptr, 6, 42, 150, 8},
    {kStatic, kNoId, "「自動解答」　　：自動解答を行います．", nullptr, 6, 54, 111, 8},
    {kStatic, kNoId, "「作製モードへ」：作製モードへ移行します．", nullptr, 6, 66, 126, 8},
    {kStatic, kNoId, "「ﾋﾝﾄ」Ctrl+H：次に決まるマスと理由を示します．", nullptr, 6, 78, 150, 8},
    {kStatic, kNoId, "「入力ﾁｪｯｸ」　：間違った数字を○で示します．", nullptr, 6, 90, 150, 8},
    {kStatic, kNoId, "矢印キー　：カーソルを動かします．Ctrlと一緒に", nullptr, 6, 102, 175, 8},
    {kStatic, kNoId, "押すと列の端へ，Home／Endで左右の端へ．", nullptr, 57, 111, 123, 8},
    {kStatic, kNoId, "１～９のキー：カーソルのマスに数字をセットします．", nullptr, 6, 123, 175, 8},
    {kStatic, kNoId, "０，Delete，BS：カーソルのマスの数字かメモを消します．", nullptr, 6, 135, 175,
     8},
    {kStatic, kNoId, "Ctrl＋Z，Alt＋BS：数字やメモを一つ戻します．", nullptr, 6, 147, 175, 8},
    {kStatic, kNoId, "「最初に戻る」「全クリア」も戻します．", nullptr, 57, 156, 123, 8},
    {kStatic, kNoId, "Ctrl＋Y　：戻した数字やメモをやり直します．", nullptr, 6, 168, 175, 8},
    {kStatic, kNoId, "Ctrl＋Shift＋Zでも同じです．", nullptr, 57, 177, 123, 8},
    {kStatic, kNoId, "Shift＋１～９：メモを書き，もう一度で消します．", nullptr, 6, 189, 175, 8},
    {kStatic, kNoId, "M，「ﾒﾓ」：数字バーのクリックをメモにします．", nullptr, 6, 201, 175, 8},
    {kStatic, kNoId, "Ctrl＋M　：空いたマスをメモで埋めます．", nullptr, 6, 213, 175, 8},
    {kStatic, kNoId, "Ctrl＋K　：カーソルのマスの組み合わせを示します．", nullptr, 6, 225, 175, 8},
};

// As with the size confirmation, the buttons come before the label, so OK is focused first.
const ControlTemplate kExitConfirm[] = {
    {kDefault, kOk, "OK", nullptr, 3, 18, 27, 14},
    {kButton, kCancel, "ｷｬﾝｾﾙ", nullptr, 36, 18, 27, 14},
    {kStatic, kNoId, "終了しますか？", nullptr, 9, 6, 48, 8},
};

// N is deduced from the array itself, so controlCount always equals the number of rows actually
// listed.
template <int N>
constexpr DialogTemplate Template(DialogId id, const char* title, int width, int height,
                                  const ControlTemplate (&controls)[N]) {
    return {id, title, width, height, controls, N};
}

// Holds one entry per dialog. Order does not affect lookup, but the first entry is also the
// fallback in FindDialogTemplate.
const DialogTemplate kTemplates[] = {
    Template(DialogId::About, "ﾊﾞｰｼﾞｮﾝ情報", 95, 51, kAbout),
    Template(DialogId::SizeConfirm, "サイズ変更確認", 81, 37, kSizeConfirm),
    Template(DialogId::Size, "サイズ指定", 78, 49, kSize),
    Template(DialogId::Rules, "タリックスのルール説明", 167, 163, kRules),
    Template(DialogId::CreationHelp, "操作説明（作成時）", 191, 245, kCreationHelp),
    Template(DialogId::AnswerHelp, "操作説明（解答時）", 187, 260, kAnswerHelp),
    Template(DialogId::ExitConfirm, "終了確認", 66, 37, kExitConfirm),
};

}  // namespace

// Returns a reference into static storage, so the template outlives any dialog built from it.
// Because it returns a reference, the no-match path must still yield a real template.
const DialogTemplate& FindDialogTemplate(DialogId id) {
    for (const DialogTemplate& dialogTemplate : kTemplates) {
        if (dialogTemplate.id == id) {
            return dialogTemplate;
        }
    }
    return kTemplates[0];  // every id has a template
}

}  // namespace tallix
