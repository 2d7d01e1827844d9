// Runs a long job (a count, a generation) off the user-interface thread.
//
// The job gets its own data (a copy of the state) and a cancel flag. For the first half second
// the window keeps painting but takes no input, so a quick job looks instant and nothing can
// change the puzzle under it; after that a modal progress dialog with a cancel button shows
// until the job ends.
#pragma once

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

namespace tallix {

struct BackgroundJob {
    QString label;  // the progress dialog's text
    // Runs on the worker thread; should return soon after cancel is set.
    std::function<void(const std::atomic<bool>& cancel)> work;
    // Called on the user-interface thread while the dialog shows, for a line under the label
    // ("" for none); the job keeps what it reads in atomics.
    std::function<QString()> progressText;
};

// Milliseconds a job runs before the progress dialog shows.
constexpr int kProgressDialogDelayMs = 500;

// Runs the job to its end and returns true, or false when the user cancelled it (the job has
// then returned too, so its data may be dropped).
bool RunInBackground(QWidget* parent, const BackgroundJob& job);

}  // namespace tallix
