#include "ui/tools/BackgroundWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

#include "ui/common/StringTable.h"

namespace tallix {

bool RunInBackground(QWidget* parent, const BackgroundJob& job) {
    std::atomic<bool> cancel{false};
    std::unique_ptr<QThread> worker(QThread::create([&job, &cancel]() { job.work(cancel); }));
    QEventLoop loop;
    // Polled rather than signalled: a finished() queued to a loop that has already quit would
    // leave the next loop waiting for ever.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&loop, &worker]() {
        if (worker->isFinished()) {
            loop.quit();
        }
    });
    watch.start(10);
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(kProgressDialogDelayMs);
    worker->start();

    // Paints go on, input waits: nothing may change the puzzle while the job reads its copy.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!worker->isFinished()) {
        QProgressDialog dialog(job.label, UiString(UiText::Cancel), 0, 0, parent);
        dialog.setWindowTitle(UiString(UiText::AppTitle));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        // The button, Escape and closing the dialog all end in cancel(), which emits nothing.
        QTimer cancelWatch;
        QObject::connect(&cancelWatch, &QTimer::timeout, [&dialog, &cancel]() {
            if (dialog.wasCanceled()) {
                cancel = true;
            }
        });
        cancelWatch.start(10);
        QTimer poll;
        if (job.progressText) {
            QObject::connect(&poll, &QTimer::timeout, [&dialog, &job]() {
                const QString line = job.progressText();
                dialog.setLabelText(line.isEmpty() ? job.label
                                                   : job.label + QStringLiteral("\n") + line);
            });
            poll.start(200);
        }
        dialog.show();
        if (!worker->isFinished()) {
            loop.exec();
        }
    }
    worker->wait();
    return !cancel.load();
}

}  // namespace tallix
