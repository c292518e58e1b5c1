/*
 * Loads the C library and calls strlen through it, then checks that a missing function or library
 * yields a null pointer and a Problem text that names it.
 */
#include "platform/core/SharedLibrary.h"

#include <cstddef>
#include <gtest/gtest.h>

namespace {

TEST(SharedLibrary, FindsFunctionsAndSaysWhatIsMissing) {
    SharedLibrary libc(QStringLiteral("libc.so.6"));
    ASSERT_TRUE(libc) << libc.Problem().toStdString();
    const auto length = libc.Find<size_t (*)(const char*)>("strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("form"), 4u);
    EXPECT_EQ(libc.Find<void (*)()>("no_such_function"), nullptr);
    EXPECT_TRUE(libc.Problem().contains("no_such_function")) << libc.Problem().toStdString();

    SharedLibrary missing(QStringLiteral("/nonexistent/libnothing.so"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.Problem().contains("libnothing.so")) << missing.Problem().toStdString();
    // Find may be called even when loading failed; it then returns null.
    EXPECT_EQ(missing.Find<void (*)()>("strlen"), nullptr);
}

}  // namespace
