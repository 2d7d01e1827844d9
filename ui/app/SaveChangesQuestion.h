// The one question asked before work on the board would be lost (by another puzzle or by the
// program's end): save it, discard it, or do nothing.
#pragma once

class QWidget;

namespace tallix {

enum class SaveChangesAnswer { kSave, kDiscard, kCancel };

SaveChangesAnswer AskToSaveChanges(QWidget* parent);

}  // namespace tallix
