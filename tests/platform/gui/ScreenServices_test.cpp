/*
 * Checks cursor names and shapes, the application's override cursor, clipboard text and the hint
 * handler. Override cursor, clipboard and hint are shared by the whole process, so the cursor test
 * ends on the default cursor and the hint test removes its handler. A QGuiApplication must exist
 * before these tests run.
 */
#include "platform/gui/ApplicationHint.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/ScreenCursor.h"
#include "platform/gui/TCursor.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(TCursor, NamesAndShapes) {
    const struct {
        const char* name;
        TCursor cursor;
        Qt::CursorShape shape;
    } cases[] = {
        {"crDefault", 0, Qt::ArrowCursor},       {"crArrow", -2, Qt::ArrowCursor},
        {"crCross", -3, Qt::CrossCursor},        {"crIBeam", -4, Qt::IBeamCursor},
        {"crSizeNESW", -6, Qt::SizeBDiagCursor}, {"crSizeNS", -7, Qt::SizeVerCursor},
        {"crSizeNWSE", -8, Qt::SizeFDiagCursor}, {"crSizeWE", -9, Qt::SizeHorCursor},
        {"crHourGlass", -11, Qt::WaitCursor},    {"crDrag", -12, Qt::DragMoveCursor},
        {"crNoDrop", -13, Qt::ForbiddenCursor},  {"crHSplit", -14, Qt::SplitHCursor},
        {"crVSplit", -15, Qt::SplitVCursor},     {"crHandPoint", -21, Qt::PointingHandCursor},
        {"crSizeAll", -22, Qt::SizeAllCursor},
    };
    for (const auto& c : cases) {
        // No listed cursor is 1, so a lookup that reports success without writing its result is
        // noticed. The upper-case name shows that lookup ignores case, while CursorToIdent gives
        // the mixed-case spelling.
        TCursor cursor = 1;
        ASSERT_TRUE(IdentToCursor(QString::fromLatin1(c.name).toUpper(), cursor)) << c.name;
        EXPECT_EQ(cursor, c.cursor) << c.name;
        QString name;
        ASSERT_TRUE(CursorToIdent(c.cursor, name));
        EXPECT_EQ(name, QString::fromLatin1(c.name));
        EXPECT_EQ(ToQCursor(c.cursor).shape(), c.shape) << c.name;
    }
    // An unknown name leaves the caller's value alone, and an unknown number gets the arrow shape.
    TCursor cursor = 1;
    EXPECT_FALSE(IdentToCursor(u"crSpinning", cursor));
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(ToQCursor(-99).shape(), Qt::ArrowCursor);
}

TEST(ScreenCursor, OverridesTheApplicationCursorUntilSetBackToDefault) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Screen::SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen::SetCursor(crHandPoint);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Screen::Cursor(), crHandPoint);
    // Qt keeps override cursors on a stack. Two cursors were set, yet one return to crDefault must
    // leave no override.
    Screen::SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Screen::Cursor(), crDefault);
}

TEST(Clipboard, TextRoundTrips) {
    Clipboard::SetAsText(QStringLiteral("a\tb\r\nc"));
    EXPECT_EQ(Clipboard::AsText(), u"a\tb\r\nc");
}

TEST(ApplicationHint, HandlerRunsWhenTheTextChanges) {
    int calls = 0;
    Application::SetOnHint([&] { ++calls; });
    Application::SetHint(QStringLiteral("first"));
    Application::SetHint(QStringLiteral("first"));
    Application::SetHint(QString());
    // The handler refers to the local counter, so it is removed before the test ends. The count is
    // 2 because repeating "first" changes nothing.
    Application::SetOnHint(nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Application::Hint(), QString());
}

}  // namespace
