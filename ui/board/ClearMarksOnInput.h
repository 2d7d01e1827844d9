// Drops the view's marks at the next mouse press or key press (but the keys that only move the
// cursor or the view), before the view handles it: an event filter, so that the view's own press
// and key handlers stay as they are.
#pragma once

#include <QObject>
#include <functional>

namespace tallix {

class ClearMarksOnInput : public QObject {
    Q_OBJECT
  public:
    ClearMarksOnInput(QObject* parent, std::function<void()> clear);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> clear_;
};

}  // namespace tallix
