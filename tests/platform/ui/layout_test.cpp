/*
 * Pins the arithmetic of the layout functions, which take an area and return rectangles, with no
 * screen or engine involved. Columns and rows divide an area among fixed and weighted tracks, a
 * grid cuts equal cells, and the remaining helpers pad, re-origin or align a single rectangle. The
 * expected values are worked out by hand and compared whole, so a change in rounding, clamping or
 * argument order shows up here.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/ui/layout.hpp"

using platform::ui::Rect;
namespace layout = platform::ui::layout;
using layout::Align;
using layout::fill;
using layout::px;

TEST(Layout, ColumnStacksFixedTracksWithGapsAndSharesTheRestByWeight) {
    const Rect area{10.0f, 20.0f, 100.0f, 200.0f};
    const std::array tracks{px(40.0f), fill(1.0f), px(20.0f), fill(3.0f)};
    // Each start is the previous end plus the gap: 20 + 40 + 10 = 70, then 70 + 27.5 + 10 = 107.5.
    // The last track ends at 220, the area's own bottom edge.
    const std::vector<Rect> got = layout::column(area, tracks, 10.0f);
    // 200 − 60 fixed − 30 of gaps leaves 110: a quarter and three quarters.
    const std::vector<Rect> want{{10.0f, 20.0f, 100.0f, 40.0f},
                                 {10.0f, 70.0f, 100.0f, 27.5f},
                                 {10.0f, 107.5f, 100.0f, 20.0f},
                                 {10.0f, 137.5f, 100.0f, 82.5f}};
    EXPECT_EQ(got, want);
}

TEST(Layout, ASpacedTrackStandsFurtherFromTheOneBeforeAndTheFillGivesWay) {
    const Rect area{0.0f, 0.0f, 50.0f, 100.0f};
    const std::array tracks{px(20.0f), px(10.0f).spaced(15.0f), fill()};
    const std::vector<Rect> got = layout::column(area, tracks, 5.0f);
    // The spacing adds to the gap: 20 + 5 + 15 = 40. The fill keeps 100 − 30 fixed − 10 of gaps −
    // 15 = 45.
    const std::vector<Rect> want{{0.0f, 0.0f, 50.0f, 20.0f}, {0.0f, 40.0f, 50.0f, 10.0f}, {0.0f, 55.0f, 50.0f, 45.0f}};
    EXPECT_EQ(got, want);
    // Justified, the space counts as part of the group.
    const std::array fixed{px(20.0f), px(10.0f).spaced(10.0f)};
    // The group is 20 + 10 + 10 = 40 long, so at the end it starts at 100 − 40 = 60.
    EXPECT_EQ(layout::column(area, fixed, 0.0f, Align::end)[0].y, 60.0f);
}

TEST(Layout, RowIsTheColumnTurnedOnItsSide) {
    const Rect area{20.0f, 10.0f, 200.0f, 100.0f};
    const std::array tracks{px(40.0f), fill(), px(20.0f)};
    const std::vector<Rect> got = layout::row(area, tracks, 5.0f);
    // The fill gets 200 − 60 − 10 = 130, and each track takes the area's full height.
    const std::vector<Rect> want{{20.0f, 10.0f, 40.0f, 100.0f}, {65.0f, 10.0f, 130.0f, 100.0f}, {200.0f, 10.0f, 20.0f, 100.0f}};
    EXPECT_EQ(got, want);
}

TEST(Layout, FixedTracksThatLeaveSpaceAreJustifiedAsAsked) {
    const Rect area{0.0f, 0.0f, 100.0f, 50.0f};
    const std::array tracks{px(20.0f), px(30.0f)};
    struct Case {
        Align justify;
        float first_x;
    };
    // The group measures 20 + 10 + 30 = 60, leaving 40 free: none, half or all of it goes before
    // the first track.
    for (const Case& c : {Case{Align::start, 0.0f}, Case{Align::center, 20.0f}, Case{Align::end, 40.0f}}) {
        const std::vector<Rect> got = layout::row(area, tracks, 10.0f, c.justify);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].x, c.first_x);
        EXPECT_EQ(got[1].x, c.first_x + 30.0f);
        EXPECT_EQ(got[1].width, 30.0f);
    }
    // A fill track takes the free space, so there is nothing left to justify.
    const std::array filled{px(20.0f), fill()};
    EXPECT_EQ(layout::row(area, filled, 10.0f, Align::end)[0].x, 0.0f);
}

TEST(Layout, TracksLargerThanTheAreaKeepTheirSizeAndFillTracksGetNothing) {
    const Rect area{0.0f, 0.0f, 50.0f, 10.0f};
    const std::array tracks{px(40.0f), fill(), px(30.0f)};
    // The fixed tracks need 70 of 50. Centring the overflow would start at −10; instead the group
    // stays at the area's start and runs past its far edge, and the fill is held at 0 rather than
    // −20.
    const std::vector<Rect> got = layout::row(area, tracks, 0.0f, Align::center);
    EXPECT_EQ(got[0], (Rect{0.0f, 0.0f, 40.0f, 10.0f}));
    EXPECT_EQ(got[1].width, 0.0f);
    EXPECT_EQ(got[2], (Rect{40.0f, 0.0f, 30.0f, 10.0f}));
    EXPECT_TRUE(layout::row(area, {}, 5.0f).empty());
}

TEST(Layout, GridCutsEqualCellsInReadingOrder) {
    // A cell is (210 − 10) / 2 = 100 wide and (110 − 10) / 2 = 50 high; the second result lies to
    // the right of the first, not below it.
    const std::vector<Rect> got = layout::grid(Rect{0.0f, 100.0f, 210.0f, 110.0f}, 2, 2, 10.0f, 10.0f);
    const std::vector<Rect> want{{0.0f, 100.0f, 100.0f, 50.0f},
                                 {110.0f, 100.0f, 100.0f, 50.0f},
                                 {0.0f, 160.0f, 100.0f, 50.0f},
                                 {110.0f, 160.0f, 100.0f, 50.0f}};
    EXPECT_EQ(got, want);
    // A zero count gives an empty list, with no division by it.
    EXPECT_TRUE(layout::grid(Rect{0.0f, 0.0f, 10.0f, 10.0f}, 0, 3).empty());
}

TEST(Layout, PaddingShrinksFromEachEdgeAndNeverBelowNothing) {
    // Edges come in the order left, top, right, bottom: width 100 − 1 − 3 = 96, height 60 − 2 − 4
    // = 54.
    EXPECT_EQ(layout::pad(Rect{10.0f, 10.0f, 100.0f, 60.0f}, {1.0f, 2.0f, 3.0f, 4.0f}), (Rect{11.0f, 12.0f, 96.0f, 54.0f}));
    EXPECT_EQ(layout::pad(Rect{0.0f, 0.0f, 100.0f, 60.0f}, layout::sides(8.0f, 4.0f)), (Rect{8.0f, 4.0f, 84.0f, 52.0f}));
    // 10 − 16 would be −6, so the size stops at 0 while the origin still moves in by 8.
    EXPECT_EQ(layout::pad(Rect{0.0f, 0.0f, 10.0f, 10.0f}, layout::all(8.0f)), (Rect{8.0f, 8.0f, 0.0f, 0.0f}));
    EXPECT_EQ(layout::inside(Rect{5.0f, 6.0f, 7.0f, 8.0f}), (Rect{0.0f, 0.0f, 7.0f, 8.0f}));
    // The reference comes first and the rectangle to express second: 2 − 12 = −10 and 184 − 118 =
    // 66, its size unchanged.
    EXPECT_EQ(layout::relative_to(Rect{12.0f, 118.0f, 176.0f, 56.0f}, Rect{2.0f, 184.0f, 196.0f, 56.0f}), (Rect{-10.0f, 66.0f, 196.0f, 56.0f}));
}

TEST(Layout, AlignPlacesASizeAtTheStartCentreOrEndOfEachAxis) {
    const Rect area{100.0f, 200.0f, 60.0f, 40.0f};
    // Both axes centre by default: 100 + (60 − 20) / 2 = 120 and 200 + (40 − 10) / 2 = 215. When
    // given, the horizontal alignment comes before the vertical.
    EXPECT_EQ(layout::align(area, 20.0f, 10.0f), (Rect{120.0f, 215.0f, 20.0f, 10.0f}));
    EXPECT_EQ(layout::align(area, 20.0f, 10.0f, Align::start, Align::end), (Rect{100.0f, 230.0f, 20.0f, 10.0f}));
    EXPECT_EQ(layout::align(area, 20.0f, 10.0f, Align::end, Align::start), (Rect{140.0f, 200.0f, 20.0f, 10.0f}));
}
