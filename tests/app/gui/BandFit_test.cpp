#include "gui/BandFit.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ')';
}

namespace {

// Two rows of a band as the window has it: buttons across both rows, then check boxes and links
// in columns; the right border is at 400 when everything fits as designed.
const QList<BandItem> kBand = {
    {QRect(10, 20, 100, 25), 100},  // a button across both rows
    {QRect(130, 16, 100, 17), 90},  // a check box in the first row, its caption 90 wide
    {QRect(130, 36, 80, 17), 70},   // one in the second row
    {QRect(260, 16, 60, 13), 60},   // a link in the first row
    {QRect(330, 16, 60, 13), 60},   // the last link of the first row
    {QRect(330, 38, 70, 13), 70},   // the last link of the second row
};

struct FitCase {
    const char* name;
    int right;
    QList<QRect> expected;
};

class FitBandTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitBandTest, KeepsEveryItemWholeAndApart) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitBand(kBand, 8, c.right, 8), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, FitBandTest,
    testing::Values(FitCase{"WideEnoughKeepsTheDesign",
                            400,
                            {{10, 20, 100, 25},
                             {130, 16, 100, 17},
                             {130, 36, 80, 17},
                             {260, 16, 60, 13},
                             {330, 16, 60, 13},
                             {330, 38, 70, 13}}},
                    // The last column moves in, and the link before it in its row; the check boxes have
                    // room enough where they are.
                    FitCase{"ALittleNarrowerMovesTheLinks",
                            380,
                            {{10, 20, 100, 25},
                             {130, 16, 100, 17},
                             {130, 36, 80, 17},
                             {242, 16, 60, 13},
                             {310, 16, 60, 13},
                             {310, 38, 70, 13}}},
                    // Links close up to the gap, a check box gives up the room beyond its caption and its
                    // column moves; the button stays.
                    FitCase{"NarrowClosesTheGapsFromTheRight",
                            360,
                            {{10, 20, 100, 25},
                             {124, 16, 90, 17},
                             {124, 36, 80, 17},
                             {222, 16, 60, 13},
                             {290, 16, 60, 13},
                             {290, 38, 70, 13}}},
                    // No room left: from the left border on, each as close as it may be; the last ones
                    // reach past the right.
                    FitCase{"TooNarrowPacksFromTheLeft",
                            200,
                            {{8, 20, 100, 25},
                             {116, 16, 90, 17},
                             {116, 36, 80, 17},
                             {214, 16, 60, 13},
                             {282, 16, 60, 13},
                             {282, 38, 70, 13}}}),
    [](const testing::TestParamInfo<FitCase>& fit) { return std::string(fit.param.name); });

TEST(FitBand, KeepsADesignedGapSmallerThanTheGap) {
    const QList<BandItem> buttons = {{QRect(10, 0, 121, 25), 121}, {QRect(138, 0, 121, 25), 121}};
    EXPECT_EQ(FitBand(buttons, 8, 300, 8), (QList<QRect>{QRect(10, 0, 121, 25), QRect(138, 0, 121, 25)}));
    EXPECT_EQ(FitBand(buttons, 8, 250, 8), (QList<QRect>{QRect(8, 0, 121, 25), QRect(136, 0, 121, 25)}));
}

}  // namespace
