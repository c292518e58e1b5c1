/*
 * Tests a set of replaceable glyph pictures and the lookup that uses it. A lookup by number tries
 * the component's own set, then the globally named one, then the built-in array, and passes over
 * empty bitmaps on the way. Most results are compared by address, which shows which of the three
 * supplied the picture. The global set is a plain pointer in the shared configuration, so the
 * fixture saves and restores it, and a set that is destroyed must clear it if it is the one named
 * there.
 */
#include "foundation/gui/vCustomGlyphs.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "foundation/gui/vGlyphs.h"

#include <QMetaProperty>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Returns an opaque bitmap of one colour, owned by the caller. Setters copy the picture, so a
// temporary from here may die at the end of the statement that passes it on.
std::unique_ptr<TBitmap> SolidBitmap(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetImage(image);
    return bitmap;
}

// The published bitmap properties, by name.
std::vector<QMetaProperty> BitmapProperties(const QObject& object) {
    std::vector<QMetaProperty> properties;
    const QMetaObject* meta = object.metaObject();
    // Starting at propertyOffset() leaves out the properties inherited from base classes.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        if (meta->property(i).metaType() == QMetaType::fromType<TBitmap*>())
            properties.push_back(meta->property(i));
    return properties;
}

// A component's set, a global set and the saved global reference, restored afterwards.
class CustomGlyphs : public ::testing::Test {
protected:
    void SetUp() override { savedGlobal_ = VemoCompConfig().Global_CustomGlyphs; }
    // Runs before the members are destroyed, so the configuration no longer points to global_ when
    // that goes away.
    void TearDown() override { VemoCompConfig().Global_CustomGlyphs = savedGlobal_; }

    // Scale 1.0 returns the stored bitmap itself, which makes comparing addresses possible; an
    // enlarged one comes from a different object.
    const TBitmap* Lookup(int index) { return GlobalGlyphs().BmpFromIndex(index, 1.0, &local_); }
    // The index is not checked, so it must lie within the array.
    const TBitmap* BuiltIn(int index) { return &GlobalGlyphs().BmpArray[size_t(index)]; }

    TvCustomGlyphs local_{nullptr};
    TvCustomGlyphs global_{nullptr};

private:
    TvCustomGlyphs* savedGlobal_ = nullptr;
};

TEST_F(CustomGlyphs, StartEmptyAndTransparent) {
    const auto properties = BitmapProperties(local_);
    // One for each row in the table of EachPropertyReplacesItsGlyphNumbers; a new bitmap property
    // needs a row there as well.
    ASSERT_EQ(properties.size(), 17u);
    for (const QMetaProperty& property : properties) {
        SCOPED_TRACE(property.name());
        const auto* bitmap = property.read(&local_).value<TBitmap*>();
        ASSERT_NE(bitmap, nullptr);
        EXPECT_TRUE(bitmap->Empty());
        EXPECT_TRUE(bitmap->Transparent());
    }
    EXPECT_FALSE(local_.UseAsGlobalGlyphs());
}

TEST_F(CustomGlyphs, AssigningCopiesThePictureAndKeepsItTransparent) {
    const auto source = SolidBitmap(5, 4, Qt::red);
    local_.SetCheckTrue(source.get());
    EXPECT_NE(local_.CheckTrue(), source.get());
    EXPECT_EQ(local_.CheckTrue()->Image(), source->Image());
    // Transparency belongs to the set's bitmap and is not taken from the source, which stays
    // opaque.
    EXPECT_TRUE(local_.CheckTrue()->Transparent());
    EXPECT_FALSE(source->Transparent());

    source->SetSize(1, 1);
    EXPECT_EQ(local_.CheckTrue()->Width(), 5);

    // Null empties the picture but keeps the bitmap object, so the getter can still be used
    // afterwards.
    local_.SetCheckTrue(nullptr);
    EXPECT_TRUE(local_.CheckTrue()->Empty());
    EXPECT_TRUE(local_.CheckTrue()->Transparent());
}

TEST_F(CustomGlyphs, ComponentSetComesFirstThenTheGlobalOneThenTheBuiltIn) {
    const int checked = TvGlyphsRec::CheckIndex(true);
    EXPECT_EQ(Lookup(checked), BuiltIn(checked));

    VemoCompConfig().Global_CustomGlyphs = &global_;
    global_.SetCheckTrue(SolidBitmap(7, 7, Qt::blue).get());
    EXPECT_EQ(Lookup(checked), global_.CheckTrue());

    local_.SetCheckTrue(SolidBitmap(5, 5, Qt::red).get());
    EXPECT_EQ(Lookup(checked), local_.CheckTrue());
    // Without a component set the search begins at the global one.
    EXPECT_EQ(GlobalGlyphs().BmpFromIndex(checked, 1.0, nullptr), global_.CheckTrue());
}

TEST_F(CustomGlyphs, AnEmptyBitmapReplacesNothing) {
    const int checked = TvGlyphsRec::CheckIndex(true);
    local_.SetCheckTrue(SolidBitmap(5, 5, Qt::red).get());
    // Assigning an empty bitmap over a filled one takes the replacement away again, so the lookup
    // falls through to the next source.
    local_.SetCheckTrue(std::make_unique<TBitmap>().get());
    EXPECT_EQ(Lookup(checked), BuiltIn(checked));

    VemoCompConfig().Global_CustomGlyphs = &global_;
    global_.SetCheckTrue(SolidBitmap(7, 7, Qt::blue).get());
    EXPECT_EQ(Lookup(checked), global_.CheckTrue());
}

TEST_F(CustomGlyphs, EachPropertyReplacesItsGlyphNumbers) {
    // A property covers either one number or three in a row: Memo, for example, supplies the same
    // picture for 7, 8 and 9.
    const struct {
        const char* property;
        std::vector<int> indexes;
    } cases[] = {
        {"SortUp", {0}},
        {"SortDown", {1}},
        {"CheckFalse", {2}},
        {"CheckTrue", {3}},
        {"MemoEmpty", {4, 5, 6}},
        {"Memo", {7, 8, 9}},
        {"PictureEmpty", {10, 11, 12}},
        {"Picture", {13, 14, 15}},
        {"Filter", {24}},
        {"FilterActive", {25}},
        {"FilterBar", {26}},
        {"FilterBarClear", {27}},
        {"BtnFormat", {30}},
        {"BtnEditWin", {31}},
        {"BtnLookupDetail", {34}},
        {"BtnLookupSelect", {35}},
        {"BtnEllipsis", {101}},
    };
    // Sides run from 1 to 17, so each picture has its own width and a property that reads or
    // writes another's bitmap is noticed. CheckTrue, the fourth row, is 4 wide.
    int side = 1;
    for (const auto& c : cases) {
        const auto bitmap = SolidBitmap(side, side, Qt::green);
        ASSERT_TRUE(local_.setProperty(c.property, QVariant::fromValue(bitmap.get()))) << c.property;
        ++side;
    }
    side = 1;
    // A second pass, made once all are filled, also catches an assignment that overwrote an
    // earlier one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const auto* replacement = local_.property(c.property).value<TBitmap*>();
        EXPECT_EQ(replacement->Width(), side++);
        for (const int index : c.indexes)
            EXPECT_EQ(Lookup(index), replacement) << index;
    }
    // These numbers have no property and stay built-in even with the whole set filled.
    for (const int index : {16, 17, 18, 19, 20, 21, 22, 23, 28, 29, 32, 33})
        EXPECT_EQ(Lookup(index), BuiltIn(index)) << index;
}

TEST_F(CustomGlyphs, EllipsisExistsOnlyAsACustomGlyph) {
    const int ellipsis = TvGlyphsRec::EllipsisIndex();
    // There is no built-in picture to fall back on, so callers must be ready for null.
    EXPECT_EQ(Lookup(ellipsis), nullptr);
    local_.SetBtnEllipsis(SolidBitmap(9, 6, Qt::black).get());
    EXPECT_EQ(Lookup(ellipsis), local_.BtnEllipsis());
    // At scale 2.0 the picture 9 wide comes back 18 wide, in the shared ResizedBmp and not in the
    // set's own bitmap.
    const TBitmap* enlarged = GlobalGlyphs().BmpFromIndex(ellipsis, 2.0, &local_);
    EXPECT_EQ(enlarged, &GlobalGlyphs().ResizedBmp);
    EXPECT_EQ(enlarged->Width(), 18);
    EXPECT_TRUE(enlarged->Transparent());
}

TEST_F(CustomGlyphs, UseAsGlobalGlyphsNamesTheSetGloballyUntilItIsDestroyed) {
    VemoCompConfig().Global_CustomGlyphs = nullptr;
    auto glyphs = std::make_unique<TvCustomGlyphs>(nullptr);
    glyphs->SetUseAsGlobalGlyphs(true);
    EXPECT_EQ(VemoCompConfig().Global_CustomGlyphs, glyphs.get());

    // Switching the flag off does not withdraw the set; only its destruction does.
    glyphs->SetUseAsGlobalGlyphs(false);
    EXPECT_EQ(VemoCompConfig().Global_CustomGlyphs, glyphs.get());

    // A set may clear the global reference only if it is the one named there.
    std::make_unique<TvCustomGlyphs>(nullptr).reset();  // another set going away
    EXPECT_EQ(VemoCompConfig().Global_CustomGlyphs, glyphs.get());

    glyphs.reset();
    EXPECT_EQ(VemoCompConfig().Global_CustomGlyphs, nullptr);
}

TEST_F(CustomGlyphs, OwnerDestroysTheSetAndTheGlobalReferenceGoesWithIt) {
    auto owner = std::make_unique<TNonVisualComponent>(nullptr);
    // The owner deletes the set, so the test must not.
    auto* owned = new TvCustomGlyphs(owner.get());
    owned->SetUseAsGlobalGlyphs(true);
    ASSERT_EQ(VemoCompConfig().Global_CustomGlyphs, owned);
    owner.reset();
    EXPECT_EQ(VemoCompConfig().Global_CustomGlyphs, nullptr);
}

}  // namespace
