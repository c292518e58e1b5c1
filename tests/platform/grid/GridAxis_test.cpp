/*
 * Checks the arithmetic that turns item sizes along one grid direction into pixel offsets and
 * back. Axis builds an axis from a list of sizes, and ExpectConsistent compares each offset and
 * each pixel's hit with a plain running sum. The other tests change sizes, counts, order or scale
 * and compare with sums worked out by hand.
 */
#include "platform/grid/GridAxis.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// An axis of the given sizes (each -1 hides its item) with a line width of 1.
TGridAxis Axis(const std::vector<int>& sizes, int defaultSize = 10) {
    // The default has to come before the sizes, since setting it replaces every size, and the
    // count before them so that the items exist.
    TGridAxis axis;
    axis.SetDefaultSize(defaultSize);
    axis.SetCount(int(sizes.size()));
    for (int i = 0; i < int(sizes.size()); ++i)
        axis.SetSize(i, sizes[size_t(i)]);
    return axis;
}

// Offsets and hit tests must agree with adding the extents up one by one, whatever mix of
// default, changed and hidden sizes the axis holds.
void ExpectConsistent(const TGridAxis& axis) {
    // For sizes 10, -1, 10 the offsets are 0, 11 and 11, and the end is at 22.
    int sum = 0;
    for (int i = 0; i < axis.Count(); ++i) {
        ASSERT_EQ(axis.Offset(i), sum) << "item " << i;
        // A hidden item has extent 0, so this loop checks no pixel for it.
        for (int pixel = sum; pixel < sum + axis.Extent(i); ++pixel)
            ASSERT_EQ(axis.IndexAt(pixel), i) << "pixel " << pixel;
        sum += axis.Extent(i);
    }
    EXPECT_EQ(axis.Offset(axis.Count()), sum);
    // The first pixel past the end gives Count(), one before the start gives -1, so callers can
    // tell the two sides apart.
    EXPECT_EQ(axis.IndexAt(sum), axis.Count());
    EXPECT_EQ(axis.IndexAt(-1), -1);
}

TEST(GridAxis, OffsetsAndHitsMatchTheRunningSum) {
    for (const std::vector<int>& sizes : std::vector<std::vector<int>>{
             {10, 10, 10, 10},
             {10, 30, 0, 5},
             {-1, 10, -1, -1, 7, -1},
             {3},
         }) {
        SCOPED_TRACE(testing::PrintToString(sizes));
        ExpectConsistent(Axis(sizes));
    }
}

TEST(GridAxis, HiddenItemsTakeNoRoomAndAreNeverHit) {
    const TGridAxis axis = Axis({10, -1, 10});
    EXPECT_EQ(axis.Extent(1), 0);
    EXPECT_EQ(axis.Offset(2), 11);
    EXPECT_EQ(axis.IndexAt(11), 2);
}

TEST(GridAxis, ChangesAfterAReadAreSeen) {
    TGridAxis axis = Axis({10, 10, 10, 10});
    EXPECT_EQ(axis.Offset(3), 33);
    axis.SetSize(1, 20);
    EXPECT_EQ(axis.Offset(3), 43);
    axis.SetLineWidth(0);
    EXPECT_EQ(axis.Offset(3), 40);
    axis.SetCount(6);
    EXPECT_EQ(axis.Size(5), 10);
    ExpectConsistent(axis);
}

TEST(GridAxis, ANewDefaultReplacesEverySize) {
    TGridAxis axis = Axis({5, -1, 30});
    axis.SetDefaultSize(12);
    EXPECT_EQ(axis.Size(1), 12);
    // The hidden item becomes visible too: 3 * (12 + 1) = 39.
    EXPECT_EQ(axis.Offset(3), 39);
}

TEST(GridAxis, MovedItemsTakeTheirSizeAlong) {
    TGridAxis axis = Axis({1, 2, 3, 4});
    // The item is taken out and put in at the target index, and those between shift by one.
    axis.Move(0, 3);
    EXPECT_EQ((std::vector<int>{axis.Size(0), axis.Size(1), axis.Size(2), axis.Size(3)}),
              (std::vector<int>{2, 3, 4, 1}));
    axis.Move(3, 1);
    EXPECT_EQ((std::vector<int>{axis.Size(0), axis.Size(1), axis.Size(2), axis.Size(3)}),
              (std::vector<int>{2, 1, 3, 4}));
    ExpectConsistent(axis);
}

TEST(GridAxis, ScalingLeavesHiddenItemsHidden) {
    TGridAxis axis = Axis({10, -1, 0});
    // 10 * 3 / 2 = 15, for the default as well. The -1 is a marker, not a length, so it is not
    // scaled.
    axis.Scale(3, 2);
    EXPECT_EQ(axis.Size(0), 15);
    EXPECT_EQ(axis.Size(1), -1);
    EXPECT_EQ(axis.Size(2), 0);
    EXPECT_EQ(axis.DefaultSize(), 15);
}

}  // namespace
