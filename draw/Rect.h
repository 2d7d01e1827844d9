// A rectangle given by its corners; the right and bottom edges are exclusive.
#pragma once

namespace tallix {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Rect shifted(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const Rect& other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

// Left, top, width, height form.
inline Rect RectAt(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

}  // namespace tallix
