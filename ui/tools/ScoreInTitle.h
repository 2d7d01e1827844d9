// Shows the difficulty score after an auto-solve that ends solved, after the window's caption
// ("タリックス - 解答ツール　難易度ｽｺｱ＝12.3"). The caption is the one place that can carry it
// without moving a pixel of the canvas or changing the window's size. The score goes again as
// soon as the board no longer shows a solved auto-solve.
#pragma once

#include <QObject>
#include <QString>

#include "model/board/Puzzle.h"

class QWidget;

namespace tallix {

class ScoreInTitle : public QObject {
    Q_OBJECT
  public:
    // Watches the view's presses and paints; window's caption carries the score. Owned by window.
    // nonConsecutive: the session's variant switch.
    ScoreInTitle(const Puzzle& state, const bool& nonConsecutive, QWidget* view, QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool BoardShowsSolved() const;
    void ShowScore();
    void HideScore();

    const Puzzle& state_;
    const bool& nonConsecutive_;
    QWidget* window_;
    bool pressSeen_ = false;  // a press on the view may have started an auto-solve
    bool pending_ = false;
    QString captionWithScore_;  // the caption set with the score, "" when none is shown
    QString captionBefore_;
};

}  // namespace tallix
