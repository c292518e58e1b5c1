/*
 * Checks TMask, which takes a pattern in its constructor and compares texts with it through
 * Matches. A malformed pattern is refused by an Exception from the constructor, so errors surface
 * before any text is compared.
 */
#include "platform/core/Exception.h"
#include "platform/core/MatchesMask.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchesMask, FollowsTheMaskRules) {
    // Brackets stand for one character out of a set, so [akLeft,akTop] matches k but not its own
    // text. To match an opening bracket itself it is put in a set, as in [[]. A hyphen at the end
    // of a set is an ordinary character.
    const struct {
        const char* mask;
        const char* text;
        bool matches;
    } cases[] = {
        {"*", "", true},
        {"*", "anything", true},
        {"", "", true},
        {"", "x", false},
        {"TPanel", "tpanel", true},
        {"TPanel", "TPanel1", false},
        {"T*", "TButton", true},
        {"T*n", "TButton", true},
        {"T*n", "TButtons", false},
        {"*.dfm", "Main.DFM", true},
        {"*.dfm", "Main.dfm.bak", false},
        {"?", "", false},
        {"?", "a", true},
        {"T?utton", "TButton", true},
        {"*a*b*c", "xaxbxbxc", true},
        {"*a*b*c", "xaxbxbx", false},
        {"[abc]", "B", true},
        {"[a-c]x", "bX", true},
        {"[!a-c]x", "bx", false},
        {"[!a-c]x", "dx", true},
        {"[akLeft,akTop]", "[akLeft,akTop]", false},
        {"[akLeft,akTop]", "k", true},
        {"[[]akLeft,akTop]", "[akLeft,akTop]", true},
        {"'MS Sans Serif'", "'ms sans serif'", true},
        {"\xc3\xa4", "\xc3\x84", false},  // only a to z fold
        {"Explicit*", "ExplicitWidth", true},
        {"Font.*", "Font.Name", true},
        {"[a-]", "-", true},
    };
    for (const auto& c : cases) {
        const QString mask = QString::fromUtf8(c.mask);
        EXPECT_EQ(TMask(mask).Matches(QString::fromUtf8(c.text)), c.matches)
            << "mask '" << c.mask << "' text '" << c.text << "'";
    }
}

TEST(MatchesMask, RejectsInvalidMasksWithThePosition) {
    // Positions count from 1. This mask is 62 characters long and its 31st star is the last of
    // them, hence position 62; the same pattern with 30 stars is accepted below.
    const QString thirtyOne = QStringLiteral("a*").repeated(31);
    const struct {
        QString mask;
        int position;
    } cases[] = {
        {"[abc", 1}, {"x[", 2}, {"[]", 2}, {"[!]", 3}, {"[-a]", 2}, {thirtyOne, 62},
    };
    for (const auto& c : cases) {
        try {
            TMask mask(c.mask);
            ADD_FAILURE() << c.mask.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("'%1' is an invalid mask at (%2)").arg(c.mask).arg(c.position));
        }
    }
    EXPECT_NO_THROW(TMask(QStringLiteral("a*").repeated(30)));
    EXPECT_NO_THROW(TMask(QStringLiteral("***")));
}

TEST(MatchesMask, ManyStarsStayFast) {
    // Backtracking only to the last star keeps this from exploding.
    const TMask mask(QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*b"));
    // The text has no b, so the match must fail. No time is measured: a slow matcher would show up
    // as a test that hangs.
    EXPECT_FALSE(mask.Matches(QString(20000, u'a')));
}

}  // namespace
