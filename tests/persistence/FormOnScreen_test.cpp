/*
 * Checks how stored form bounds are fitted to the screens present now. Each table row gives stored
 * bounds and the expected result, and one parameterized test runs them with the same two screens
 * and window frame. Besides the exact result, that test checks the rule behind it: the form
 * together with its frame lies within a single screen.
 */
#include "persistence/FormOnScreen.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

void PrintRect(const QRect& rect, std::ostream* os) {
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ')';
}

// Two screens side by side, the second one lower and smaller, as many desks have them.
const QList<QRect> kScreens = {QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 800)};
// A window manager's frame: a title bar of 20, borders of 1 and 5 below.
const QMargins kFrame(1, 20, 1, 5);

struct PlaceCase {
    const char* name;
    QRect stored;
    QRect expected;
};

class BoundsOnScreenTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(BoundsOnScreenTest, PutsTheWholeFrameOnOneScreen) {
    const PlaceCase& c = GetParam();
    // The last argument is the least size of the whole frame, not of the client area: the tiny row
    // ends at 118 by 95, which the frame brings to 120 by 120.
    const QRect placed = BoundsOnScreen(c.stored, kFrame, kScreens, 120);
    EXPECT_EQ(placed, c.expected) << [&] {
        std::ostringstream text;
        PrintRect(placed, &text);
        return text.str();
    }();
    // The position is already the frame's corner, so the margins are added only to the right and
    // bottom. A client of 728 by 593 becomes a frame of 730 by 618, the numbers subtracted in the
    // table.
    const QRect frame =
        placed.marginsAdded(QMargins(0, 0, kFrame.left() + kFrame.right(), kFrame.top() + kFrame.bottom()));
    // Screens are tested one by one, as a frame lying across both would not do.
    bool onOne = false;
    for (const QRect& screen : kScreens)
        onOne = onOne || screen.contains(frame);
    EXPECT_TRUE(onOne) << "the frame lies on one screen";
}

// Bounds are those of a form: the frame's left and top, the client's width and height.
INSTANTIATE_TEST_SUITE_P(
    Places, BoundsOnScreenTest,
    testing::Values(
        PlaceCase{"OnTheScreenStaysExactly", {100, 50, 728, 593}, {100, 50, 728, 593}},
        PlaceCase{"OnTheSecondScreenStaysExactly", {2000, 300, 728, 593}, {2000, 300, 728, 593}},
        PlaceCase{"PastTheBottomComesUpWithItsFrame", {100, 600, 728, 593}, {100, 1080 - 618, 728, 593}},
        PlaceCase{"PastTheRightComesInWithItsBorders", {1500, 50, 728, 593}, {1920 - 730, 50, 728, 593}},
        PlaceCase{"AboveTheTopComesDownWithItsTitleBar", {100, -30, 728, 593}, {100, 0, 728, 593}},
        PlaceCase{"MostlyOnTheSecondScreenGoesOnIt", {1800, 100, 728, 593}, {1920, 200, 728, 593}},
        PlaceCase{"BelowTheSecondScreenComesUpOnIt", {2100, 900, 728, 593}, {2100, 1000 - 618, 728, 593}},
        PlaceCase{
            "OnAMonitorThatIsGoneComesToTheFirstKeepingItsSize", {-3000, 100, 728, 593}, {0, 100, 728, 593}},
        PlaceCase{
            "FarBeyondAllScreensComesToTheFirst", {9000, 9000, 728, 593}, {1920 - 730, 1080 - 618, 728, 593}},
        PlaceCase{"LargerThanItsScreenShrinksToIt", {2000, 250, 1600, 1200}, {1920, 200, 1278, 775}},
        PlaceCase{"TinyGrowsToTheLeast", {10, 10, 20, 0}, {10, 10, 118, 95}}),
    [](const testing::TestParamInfo<PlaceCase>& place) { return std::string(place.param.name); });

// With no screen to fit to, even bounds far to the left come back unchanged.
TEST(BoundsOnScreen, WithoutScreensLeavesTheBounds) {
    EXPECT_EQ(BoundsOnScreen(QRect(-5000, 10, 300, 200), kFrame, {}, 120), QRect(-5000, 10, 300, 200));
}

}  // namespace
