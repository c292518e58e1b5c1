/*
 * Checks a component that holds a list of strings, first by direct assignment and then through the
 * form loader, where description text is parsed, applied to a TForm and the holder is looked up by
 * its name.
 */
#include "display/DisplayComponents.h"
#include "display/vStringsHolder.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TForm.h"

#include <gtest/gtest.h>

namespace {

TEST(TvStringsHolder, AssigningCopiesTheLinesAndKeepsTheList) {
    TvStringsHolder holder(nullptr);
    const TStringList* owned = &holder.Strings();
    TStringList source(QStringList{"a", "b"});
    holder.SetStrings(source);
    // Changing the source after the assignment proves the copy: "c" must not turn up in the
    // holder.
    source.Add("c");
    EXPECT_EQ(&holder.Strings(), owned);
    EXPECT_EQ(holder.Strings().Lines(), QStringList({"a", "b"}));
}

TEST(TvStringsHolder, ComesBackFromAFormDescriptionInOrder) {
    RegisterDisplayComponents();
    TForm form(nullptr);
    const char* text =
        "object F: TForm\n"
        "  object mFList: TvStringsHolder\n"
        "    Strings.Strings = (\n"
        "      'first'\n"
        "      'second line'\n"
        "      '')\n"
        "  end\n"
        "end\n";
    LoadFormDescription(&form, ReadFormDescriptionText(QString::fromLatin1(text), "f.dfm"), "f.dfm");
    auto* holder = dynamic_cast<TvStringsHolder*>(form.FindComponent(u"mFList"));
    ASSERT_NE(holder, nullptr);
    // The closing '' counts as a third, empty line and must not be dropped.
    EXPECT_EQ(holder->Strings().Lines(), QStringList({"first", "second line", ""}));
}

}  // namespace
