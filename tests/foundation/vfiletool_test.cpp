/*
 * Checks the helpers for paths and file searches, on literal paths and on a temporary folder tree
 * that disappears with the test.
 */
#include "foundation/vfiletool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An empty path stays empty, since a lone delimiter would mean the root.
TEST(AddTrailingBackslash, AppendsTheDelimiterOnce) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {{"", ""}, {"/a", "/a/"}, {"/a/", "/a/"}, {"rel", "rel/"}, {"/", "/"}};
    for (const auto& c : cases)
        EXPECT_EQ(AddTrailingBackslash(c.path), QString::fromLatin1(c.expected)) << c.path;
}

TEST(FindFilesRecursive, ListsFilesFirstThenSubfoldersAndCountsThem) {
    QTemporaryDir temp;
    const QString root = temp.path();
    // Created out of order, with a dotfile and another extension among them, so the result shows
    // sorting, hidden files and the mask.
    for (const char* name : {"b.dfm", "sub/c.dfm", "a.dfm", "sub/.x.dfm", "other.pas"}) {
        QDir().mkpath(QFileInfo(root + u'/' + name).path());
        QFile file(root + u'/' + name);
        file.open(QIODevice::WriteOnly);
    }
    TStringList list;
    // Must be gone afterwards: the search replaces the content of the list.
    list.Add("stale");
    EXPECT_EQ(FindFilesRecursive(list, root, "*.dfm"), 4);
    EXPECT_EQ(list.Lines(),
              QStringList({root + "/a.dfm", root + "/b.dfm", root + "/sub/.x.dfm", root + "/sub/c.dfm"}));
    EXPECT_EQ(FindFilesRecursive(list, root + "/absent", "*"), 0);
}

}  // namespace
