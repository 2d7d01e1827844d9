#include "ui/tools/GeneratorDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>
#include <atomic>
#include <memory>

#include "generator/UniquePuzzle.h"
#include "model/board/StatusText.h"
#include "ui/tools/BackgroundWork.h"
#include "ui/common/StringTable.h"

namespace tallix {
namespace {

// A star count's row in the target list: row 0 is "any", row n is n stars.
constexpr std::int16_t kTrialRoundsForStars[] = {0, 0, 6, 12, 18, 24};

void Tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, UiString(UiText::AppTitle), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace

GeneratorDialog::GeneratorDialog(int boardWidth, int boardHeight, QWidget* parent)
    : QDialog(parent),
      seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())),
      width_(new QSpinBox(this)),
      height_(new QSpinBox(this)),
      target_(new QComboBox(this)) {
    setWindowTitle(UiString(UiText::GenerateTitle));
    width_->setRange(kMinWidth, kMaxWidth);
    width_->setValue(boardWidth);
    height_->setRange(kMinHeight, kMaxHeight);
    height_->setValue(boardHeight);
    target_->addItem(UiString(UiText::GenerateAnyStars));
    for (int stars = 1; stars <= 5; ++stars) {
        target_->addItem(QString::fromUtf8(StarString(kTrialRoundsForStars[stars])));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(UiString(UiText::GenerateWidth), width_);
    form->addRow(UiString(UiText::GenerateHeight), height_);
    form->addRow(UiString(UiText::GenerateTarget), target_);
    form->addRow(buttons);
    width_->setFocus(Qt::TabFocusReason);
    width_->selectAll();
}

int GeneratorDialog::boardWidth() const {
    return width_->value();
}

int GeneratorDialog::boardHeight() const {
    return height_->value();
}

int GeneratorDialog::stars() const {
    return target_->currentIndex();
}

bool GeneratePuzzleFromDialog(EditorParts& parts, QWidget* parent) {
    GeneratorDialog dialog(parts.puzzle.width, parts.puzzle.height, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    GeneratorRequest request;
    request.width = dialog.boardWidth();
    request.height = dialog.boardHeight();
    request.stars = dialog.stars();
    request.nonConsecutive = parts.nonConsecutive;
    request.seed = dialog.seed;

    GeneratedPuzzle made;
    std::atomic<int> tries{0};
    BackgroundJob job;
    job.label = UiString(UiText::GenerateRunning);
    job.work = [&](const std::atomic<bool>& cancel) {
        made = GenerateUniquePuzzle(request, &cancel, [&tries](const GeneratorProgress& progress) {
            tries = progress.tries;
        });
    };
    job.progressText = [&tries]() { return UiString(UiText::GenerateProgress).arg(tries.load()); };
    if (!RunInBackground(parent, job) || made.outcome == GeneratorOutcome::kCancelled) {
        return false;
    }
    if (made.outcome == GeneratorOutcome::kOutOfTries) {
        Tell(parent, UiString(UiText::GenerateOutOfTries));
        return false;
    }
    if (made.outcome != GeneratorOutcome::kMade || !made.puzzle) {
        Tell(parent, UiString(UiText::GenerateRefused).arg(QString::fromStdString(made.error)));
        return false;
    }

    // As after a load: a fresh board in answer-start mode, rebuilt at the next paint (the caller
    // has the window sized for it).
    // Nothing of the analysis, the view or what was undone belongs to the new puzzle.
    auto next = std::make_unique<Puzzle>(*made.puzzle);
    next->mode = Mode::AnswerStart;
    next->selectedNumber = 1;  // the digit bar starts at 1, as the switch to answering sets it
    next->status = Status::None;
    next->historyCount = 0;
    next->paintStage = 1;
    parts.puzzle = *next;
    parts.analysis = Analysis();
    parts.viewState = ViewState();
    ForgetRedo(parts.redo);
    return true;
}

}  // namespace tallix
