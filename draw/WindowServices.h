// What interaction and painting need of the window around the view. The application gives the
// real one; tests and the command-line tool give a recording one.
#pragma once

#include "draw/Rect.h"

namespace tallix {

class WindowServices {
  public:
    virtual ~WindowServices() = default;

    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    // Scroll position of the view, in logical pixels.
    virtual int ScrollX() const = 0;
    virtual int ScrollY() const = 0;
    // Marks a rectangle in client coordinates for a later repaint, without erasing.
    virtual void InvalidateRect(const Rect& clientRect) = 0;
    // Marks the whole client area for a later repaint, without erasing.
    virtual void InvalidateAll() = 0;
    // Erases and repaints the whole client area before returning.
    virtual void RepaintAllNow() = 0;
    // Sets the main window's outer size, keeping its position.
    virtual void ResizeMainWindow(int outerWidth, int outerHeight) = 0;
    // Sets the view's scrollable extent in logical pixels.
    virtual void SetScrollSizes(int totalWidth, int totalHeight) = 0;
};

}  // namespace tallix
