// GDI-like drawing on a QPainter: what the view's paint needs.
#pragma once

class QPainter;

namespace tallix {

class Canvas {
public:
    explicit Canvas(QPainter& painter) : painter_(painter) {}
    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
};

}  // namespace tallix
