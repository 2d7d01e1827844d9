// The dialog templates as data: title, size and controls in dialog units, controls in tab order.
#pragma once

namespace tallix {

// The dialogs made from templates.
enum class DialogId { About, SizeConfirm, Size, Rules, CreationHelp, AnswerHelp, ExitConfirm };

// The controls something refers to; None for the rest.
enum class ControlId { None, Ok, Cancel, WidthField, HeightField };

enum class ControlKind {
    DefaultButton,  // the push button that Enter presses
    Button,
    Static,  // one line of left-aligned text
    Edit,    // one-line edit field with a border
    Bitmap,  // a picture of the resources, shown at its own size
    Icon,    // the application icon, shown at 32 by 32
};

struct ControlTemplate {
    ControlKind kind;
    ControlId id;
    const char* text;     // button or static text; nullptr for pictures and edits
    const char* picture;  // the resource path for Bitmap and Icon, else nullptr
    int x, y, width, height;
};

struct DialogTemplate {
    DialogId id;
    const char* title;
    int width, height;
    const ControlTemplate* controls;
    int controlCount;
};

// Every template is set in this font; its size decides what one dialog unit is on the screen.
constexpr const char* kDialogFontFace = "ＭＳ Ｐゴシック";
constexpr int kDialogFontPoints = 9;

// The template of that dialog.
const DialogTemplate& FindDialogTemplate(DialogId id);

}  // namespace tallix
