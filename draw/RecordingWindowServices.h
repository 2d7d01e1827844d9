// A WindowServices that records every request, for tests and the headless tool.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "draw/WindowServices.h"

namespace tallix {

class RecordingWindowServices : public WindowServices {
  public:
    int scrollX = 0;
    int scrollY = 0;
    bool captured = false;
    int invalidateAllCount = 0;
    int repaintNowCount = 0;
    std::vector<Rect> invalidatedRects;
    int outerWidth = 0;
    int outerHeight = 0;
    int scrollWidth = 0;
    int scrollHeight = 0;
    // Every request in order, for tests of sequence ("rect", "all", "repaint-now", ...).
    std::vector<std::string> log;
    // Runs inside RepaintAllNow, so a test can look at the state painted at that moment.
    std::function<void()> onRepaintNow;

    void SetCapture() override {
        captured = true;
        log.push_back("capture");
    }
    void ReleaseCapture() override {
        captured = false;
        log.push_back("release");
    }
    int ScrollX() const override { return scrollX; }
    int ScrollY() const override { return scrollY; }
    void InvalidateRect(const Rect& clientRect) override {
        invalidatedRects.push_back(clientRect);
        log.push_back("rect");
    }
    void InvalidateAll() override {
        ++invalidateAllCount;
        log.push_back("all");
    }
    void RepaintAllNow() override {
        ++repaintNowCount;
        log.push_back("repaint-now");
        if (onRepaintNow) {
            onRepaintNow();
        }
    }
    void ResizeMainWindow(int width, int height) override {
        outerWidth = width;
        outerHeight = height;
        log.push_back("resize");
    }
    void SetScrollSizes(int width, int height) override {
        scrollWidth = width;
        scrollHeight = height;
        log.push_back("scroll-sizes");
    }
    void Clear() {
        invalidateAllCount = 0;
        repaintNowCount = 0;
        invalidatedRects.clear();
        log.clear();
    }
};

}  // namespace tallix
