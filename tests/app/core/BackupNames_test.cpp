/*
 * Checks how backup copies are named: the last letter of the form's extension gives way to "_bak",
 * and a form without an extension gets ".bak". Repeated names are numbered, separately for each
 * extension.
 */
#include "core/BackupNames.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(BackupNamesTest, ACopyKeepsTheKindOfItsForm) {
    const struct {
        QByteArray form;
        QByteArray copy;
    } cases[] = {
        {"Main.dfm", "Main.df_bak"},
        {"Main.DFM", "Main.df_bak"},
        {"Login.fmx", "Login.fm_bak"},
        {"Options.lfm", "Options.lf_bak"},
        {"a.b.lfm", "a.b.lf_bak"},
        {"Notes", "Notes.bak"},
        {"x.f", "x.f_bak"},
        {".dfm", ".df_bak"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupNames::NameFor(c.form, 1), c.copy) << c.form.toStdString();
}

TEST(BackupNamesTest, FormsOfOneNameAndKindAreNumberedAndEachKindOnItsOwn) {
    BackupNames names;
    std::set<QByteArray> taken;
    // Stands in for creating the file: 0 accepts a candidate, and EEXIST reports it as taken,
    // which makes Place try the next number. The second "Main.dfm" thus gets "Main_2.df_bak".
    const auto place = [&](const QByteArray& form) {
        QByteArray name;
        names.Place(
            form, [&](const QByteArray& candidate) { return taken.insert(candidate).second ? 0 : EEXIST; },
            name);
        return name;
    };
    EXPECT_EQ(place("Main.dfm"), "Main.df_bak");
    EXPECT_EQ(place("Main.fmx"), "Main.fm_bak");
    EXPECT_EQ(place("Main.dfm"), "Main_2.df_bak");
    EXPECT_EQ(place("Main.lfm"), "Main.lf_bak");
    EXPECT_EQ(place("Main.fmx"), "Main_2.fm_bak");
}

}  // namespace
