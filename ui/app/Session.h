// The editor's session: what belongs to this run of the program rather than to the puzzle or its
// file. The application owns it; the board view is handed the variant switch and the redo record.
#pragma once

#include <QString>

#include "model/play/AnswerHistory.h"

namespace tallix {

struct Session {
    // The file the caption names (the one opened from the command line); empty: untitled.
    QString puzzlePath;
    // The non-consecutive switch of the Size menu: the rules the analyser, the counter, the
    // hint and the generator follow, and the label on the view. No file stores it.
    bool nonConsecutive = false;
    // What undo took back, for redo (model/play/AnswerHistory.h).
    RedoRecord redo;
};

}  // namespace tallix
