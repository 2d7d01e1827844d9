// The main window's size on a screen: the classic size for boards that fit it, room for the
// whole canvas for larger boards as far as the screen allows.
#include <gtest/gtest.h>

#include "draw/Layout.h"

namespace tallix::test {
namespace {

TEST(WindowSize, ClassicUpToThirteenThenAsMuchAsTheScreenHolds) {
    struct Case {
        int columns, rows;
        layout::Size available;
        layout::Size outer;
    };
    const layout::Size large{1280, 1024 - 40};  // less a panel
    const layout::Size laptop{1366, 768 - 40};
    const layout::Size tiny{600, 400};
    const Case cases[] = {
        {10, 10, large, {560, 390}},
        {10, 10, tiny, {560, 390}},  // never less than the classic size
        {13, 13, large, {632, 462}},
        {13, 13, tiny, {632, 462}},
        {14, 14, large, {656, 486}},  // 639 x 479 would cut the buttons and the last row
        {14, 14, laptop, {656, 486}},
        {25, 35, large, {920, 984}},
        {25, 35, laptop, {920, 728}},
        {25, 35, tiny, {639, 479}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columns << " x " << c.rows << " on "
                                          << c.available.width << " x " << c.available.height);
        const int W = layout::BoardPixelWidth(c.columns);
        const int H = layout::BoardPixelHeight(c.rows);
        const layout::Size outer = layout::MainWindowOuterSizeOnScreen(W, H, c.available);
        EXPECT_EQ(outer.width, c.outer.width);
        EXPECT_EQ(outer.height, c.outer.height);
        if (c.columns <= 13 && c.rows <= 13) {
            EXPECT_EQ(outer.width, layout::MainWindowOuterSize(W, H).width);
            EXPECT_EQ(outer.height, layout::MainWindowOuterSize(W, H).height);
        }
    }
}

}  // namespace
}  // namespace tallix::test
