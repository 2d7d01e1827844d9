// The dialog templates as data: title, size and controls in dialog units, controls in tab order.
#pragma once

namespace tallix {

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
    int id;            // -1 for controls nothing refers to
    const char* text;  // button or static text; nullptr for pictures and edits
    int resource;      // picture number for Bitmap and Icon
    int x, y, width, height;
};

struct DialogTemplate {
    int id;
    const char* title;
    int width, height;
    const ControlTemplate* controls;
    int controlCount;
};

// Every template is set in this font; its size decides what one dialog unit is on the screen.
constexpr const char* kDialogFontFace = "ＭＳ Ｐゴシック";
constexpr int kDialogFontPoints = 9;

// The template with that number, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace tallix
