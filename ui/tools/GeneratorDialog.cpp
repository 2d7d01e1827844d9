/*
 * Asks for the generator's settings and makes a puzzle with them off the user-interface thread.
 * The dialog fills its width, height, star target and pattern switch from the session's last
 * choices or from the board. GeneratePuzzleFromDialog shows it and keeps the answers in the
 * choices. It builds a GeneratorRequest, with a copy of the board when the pattern is filled, and
 * runs GenerateUniquePuzzle through RunInBackground while a try count feeds the progress line.
 * Failures end in a warning box and no puzzle; success returns a new puzzle reset as after a load.
 */
#include "ui/tools/GeneratorDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <atomic>
#include <memory>

#include "generator/UniquePuzzle.h"
#include "model/board/StatusText.h"
#include "ui/common/StringTable.h"
#include "ui/tools/BackgroundWork.h"
#include "ui/tools/PatternProblemMessage.h"

namespace tallix {
namespace {

// A star count's row in the target list: row 0 is "any", row n is n stars.
constexpr std::int16_t kTrialRoundsForStars[] = {0, 0, 6, 12, 18, 24};

// The star count must be 0 to 5, the table's six rows; its entry is passed to StarString for the
// shown text.
QString StarsText(int stars) {
    return QString::fromUtf8(StarString(kTrialRoundsForStars[stars]));
}

// Starts at 1, so black cells in the top row and the left column do not count as a pattern.
bool HasInnerBlackCell(const Puzzle& puzzle) {
    for (int y = 1; y < puzzle.height; ++y) {
        for (int x = 1; x < puzzle.width; ++x) {
            if (puzzle.cell(x, y).isBlack()) {
                return true;
            }
        }
    }
    return false;
}

// A modal warning box; it returns only once the user closes it.
void Tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, UiString(UiText::AppTitle), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace

GeneratorDialog::GeneratorDialog(const GeneratorChoices& last, int boardWidth, int boardHeight,
                                 bool patternAvailable, bool patternFirst, QWidget* parent)
    : QDialog(parent),
      seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())),
      width_(new QSpinBox(this)),
      height_(new QSpinBox(this)),
      target_(new QComboBox(this)),
      pattern_(new QCheckBox(UiString(UiText::GenerateFillPattern), this)),
      lastResult_(new QLabel(this)) {
    setWindowTitle(UiString(UiText::GenerateTitle));
    width_->setRange(kMinWidth, kMaxWidth);
    // Until the dialog has been accepted once in the session, the board's size and the "any" row
    // are shown.
    width_->setValue(last.chosen ? last.width : boardWidth);
    height_->setRange(kMinHeight, kMaxHeight);
    height_->setValue(last.chosen ? last.height : boardHeight);
    target_->addItem(UiString(UiText::GenerateAnyStars));
    for (int stars = 1; stars <= 5; ++stars) {
        target_->addItem(StarsText(stars));
    }
    // The combo row index is the star count itself, so stars() returns it directly.
    target_->setCurrentIndex(last.chosen ? last.stars : 0);
    // The pattern is the board's: its size is the board's too.
    pattern_->setEnabled(patternAvailable);
    // While the pattern is filled, the size is locked to the board's, because the pattern is a
    // copy of the board.
    const auto followPattern = [this, boardWidth, boardHeight](bool fill) {
        width_->setEnabled(!fill);
        height_->setEnabled(!fill);
        if (fill) {
            width_->setValue(boardWidth);
            height_->setValue(boardHeight);
        }
    };
    // Connected before the box is first checked so that later toggles lock or free the size. The
    // direct call after it covers the unchecked start, where setChecked(false) emits no toggled
    // signal.
    connect(pattern_, &QCheckBox::toggled, this, followPattern);
    pattern_->setChecked(patternAvailable && (patternFirst || (last.chosen && last.fillPattern)));
    followPattern(pattern_->isChecked());
    // The last-result line shows only after a success this session; an asked count of 0 reads as
    // "any".
    if (last.made) {
        lastResult_->setText(UiString(UiText::GenerateLastResult)
                                 .arg(last.askedStars == 0 ? UiString(UiText::GenerateAnyStars)
                                                           : StarsText(last.askedStars))
                                 .arg(StarsText(last.madeStars))
                                 .arg(last.score, 0, 'f', 1)
                                 .arg(last.seconds, 0, 'f', 1));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(UiString(UiText::GenerateWidth), width_);
    form->addRow(UiString(UiText::GenerateHeight), height_);
    form->addRow(UiString(UiText::GenerateTarget), target_);
    form->addRow(pattern_);
    form->addRow(lastResult_);
    form->addRow(buttons);
    // The width field starts focused with its text selected, so typing replaces it.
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

bool GeneratorDialog::fillPattern() const {
    // A disabled box never counts as checked.
    return pattern_->isEnabled() && pattern_->isChecked();
}

std::unique_ptr<Puzzle> GeneratePuzzleFromDialog(const EditorParts& parts, QWidget* parent,
                                                 GeneratorChoices& choices, bool patternFirst) {
    const bool patternAvailable = HasInnerBlackCell(parts.puzzle);
    // The pattern menu item on a board with no inner black cell stops with a message before any
    // dialog opens.
    if (patternFirst && !patternAvailable) {
        Tell(parent, UiString(UiText::GenerateNoPattern));
        return nullptr;
    }
    GeneratorRequest request;
    {
        // Closed before the work starts, so that only the progress and the messages show.
        GeneratorDialog dialog(choices, parts.puzzle.width, parts.puzzle.height, patternAvailable,
                               patternFirst, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return nullptr;
        }
        // The choices are stored at acceptance, so the dialog reopens with them even when the
        // generation is cancelled or fails.
        choices.chosen = true;
        choices.width = dialog.boardWidth();
        choices.height = dialog.boardHeight();
        choices.stars = dialog.stars();
        choices.fillPattern = dialog.fillPattern();
        request.width = dialog.boardWidth();
        request.height = dialog.boardHeight();
        request.stars = dialog.stars();
        request.seed = dialog.seed;
        if (dialog.fillPattern()) {
            // The worker gets a shared read-only copy of the board rather than the editor's
            // puzzle.
            request.pattern = std::make_shared<const Puzzle>(parts.puzzle);
        }
    }
    // The variant switch comes from the editor's parts, not from the dialog.
    request.nonConsecutive = parts.nonConsecutive;

    GeneratedPuzzle made;
    // Written by the generator's progress callback on the worker and read by progressText on the
    // user-interface thread.
    std::atomic<int> tries{0};
    BackgroundJob job;
    job.label = UiString(UiText::GenerateRunning);
    // Captures locals by reference. RunInBackground returns only after the job has returned, so
    // `made` is complete when read below.
    job.work = [&](const std::atomic<bool>& cancel) {
        made = GenerateUniquePuzzle(request, &cancel, [&tries](const GeneratorProgress& progress) {
            tries = progress.tries;
        });
    };
    job.progressText = [&tries]() { return UiString(UiText::GenerateProgress).arg(tries.load()); };
    // A cancel from the progress dialog and a cancel reported by the generator both end quietly,
    // with no message.
    if (!RunInBackground(parent, job) || made.outcome == GeneratorOutcome::kCancelled) {
        return nullptr;
    }
    // Pattern problems are checked before running out of tries, so their message takes precedence.
    if (request.pattern && !made.patternProblem.ok()) {
        Tell(parent,
             UiString(UiText::GenerateRefused).arg(PatternProblemMessage(made.patternProblem)));
        return nullptr;
    }
    if (made.outcome == GeneratorOutcome::kOutOfTries) {
        Tell(parent, UiString(UiText::GenerateOutOfTries));
        return nullptr;
    }
    // Any other outcome, or a made result without a puzzle, is reported with the generator's own
    // error text.
    if (made.outcome != GeneratorOutcome::kMade || !made.puzzle) {
        Tell(parent, UiString(UiText::GenerateRefused).arg(QString::fromStdString(made.error)));
        return nullptr;
    }
    // The result fields change only on success, so a failed run keeps the previous result line.
    choices.made = true;
    choices.askedStars = request.stars;
    choices.madeStars = made.stars;
    choices.score = made.score;
    choices.seconds = made.seconds;

    // As after a load: a fresh board in answer-start mode, rebuilt at the next paint (the
    // editor sizes the window for it and starts its analysis and view anew).
    auto next = std::make_unique<Puzzle>(*made.puzzle);
    next->mode = Mode::AnswerStart;
    next->selectedNumber = 1;  // the digit bar starts at 1, as the switch to answering sets it
    next->status = Status::None;
    next->historyCount = 0;
    next->paintStage = 1;
    return next;
}

}  // namespace tallix
