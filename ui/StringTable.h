// The program's own strings as data, looked up by name.
#pragma once

#include <QString>

namespace tallix {

enum class UiText {
    AppTitle,       // message box captions
    WindowTitle,    // the main window's caption after the puzzle's title
    UntitledTitle,  // the puzzle's title before it is saved or opened
    ParseInt,
    ParseIntRange,
    SaveFailed,
    ExportFailed,
    DataFilter,
    TextFilter,
};

QString UiString(UiText id);

}  // namespace tallix
