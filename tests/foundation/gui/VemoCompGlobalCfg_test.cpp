/*
 * Tests a configuration object: the hooks it calls when they are set, a three-way switch, its
 * computed defaults and the table of grid styles. The general event tests work on the shared
 * object behind VemoCompConfig(), so their fixture saves the hook, puts in a recording one and
 * restores the old one at the end. The help hook and default tests build their own TVemoCompConfig
 * instead and have nothing to restore.
 */
#include "foundation/gui/VemoCompGlobalCfg.h"

#include "foundation/vfiletool.h"
#include "platform/gui/TForm.h"

#include <QDir>
#include <QObject>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One call of the hook as it arrived. The value is stored as a copy, because the hook receives it
// by reference and changes it afterwards.
struct GeneralEventCall {
    QObject* sender;
    int eventId;
    QObject* param1;
    QObject* param2;
    QVariant value;
};

// Records the general event's calls and restores the hook afterwards.
class GeneralEvent : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = VemoCompConfig().Global_OnVemoCompGeneralEvent;
        VemoCompConfig().Global_OnVemoCompGeneralEvent = [this](QObject* sender, int id, QObject* param1,
                                                                QObject* param2, QVariant& value) {
            // Recording has to come before the overwrite, so that the list keeps what the caller
            // sent while the caller gets "changed" back.
            calls_.push_back({sender, id, param1, param2, value});
            value = QStringLiteral("changed");
        };
    }
    // The recording lambda captures this fixture, so leaving it in the shared object would let
    // later events call into a destroyed test.
    void TearDown() override { VemoCompConfig().Global_OnVemoCompGeneralEvent = saved_; }

    std::vector<GeneralEventCall> calls_;
    QObject sender_, param1_, param2_;

private:
    TVemoCompGeneralEvent saved_;
};

TEST_F(GeneralEvent, SimpleFormPassesNoParametersAndTheIntegerZero) {
    for (const int id : {VemoCompEvent_Constructed, VemoCompEvent_Loaded}) {
        SCOPED_TRACE(id);
        // Both ids run in one fixture; without clearing, the second round would find two calls.
        calls_.clear();
        VemoCompConfig().DoVemoCompGeneralEventSimple(&sender_, id);
        ASSERT_EQ(calls_.size(), 1u);
        EXPECT_EQ(calls_[0].sender, &sender_);
        EXPECT_EQ(calls_[0].eventId, id);
        EXPECT_EQ(calls_[0].param1, nullptr);
        EXPECT_EQ(calls_[0].param2, nullptr);
        // The type is checked apart from the number, since toInt() also gives 0 for an invalid
        // variant or for text that is no number.
        EXPECT_EQ(calls_[0].value.typeId(), QMetaType::Int);
        EXPECT_EQ(calls_[0].value.toInt(), 0);
    }
    // Pins the numbers themselves: a hook receives a plain int, so renumbering would change what
    // it sees.
    EXPECT_EQ(VemoCompEvent_Constructed, 1101);
    EXPECT_EQ(VemoCompEvent_Loaded, 1102);
}

TEST_F(GeneralEvent, FullFormPassesItsArgumentsAndReadsTheValueBack) {
    QVariant value(7);
    VemoCompConfig().DoVemoCompGeneralEvent(&sender_, 42, &param1_, &param2_, value);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].sender, &sender_);
    EXPECT_EQ(calls_[0].eventId, 42);
    EXPECT_EQ(calls_[0].param1, &param1_);
    EXPECT_EQ(calls_[0].param2, &param2_);
    EXPECT_EQ(calls_[0].value, QVariant(7));
    // The result comes back through the reference: 7 goes in and a string comes out, so even the
    // type may change.
    EXPECT_EQ(value, QVariant(QStringLiteral("changed")));
}

TEST_F(GeneralEvent, WithoutAHookNothingHappens) {
    // TearDown() puts the saved hook back, so the shared object is not left without one.
    VemoCompConfig().Global_OnVemoCompGeneralEvent = nullptr;
    QVariant value(7);
    VemoCompConfig().DoVemoCompGeneralEvent(&sender_, 42, &param1_, &param2_, value);
    VemoCompConfig().DoVemoCompGeneralEventSimple(&sender_, VemoCompEvent_Loaded);
    EXPECT_EQ(value, QVariant(7));
    EXPECT_TRUE(calls_.empty());
}

TEST(ProcOnHelp, CallsTheHookWhenSetAndNothingOtherwise) {
    TVemoCompConfig config;
    // With no hook set the call must simply return, here even with a null form.
    config.DoProcOnHelp(nullptr, 5);

    // The optional stays empty until the hook runs, which tells "not called" apart from a call
    // with any arguments.
    std::optional<std::pair<TForm*, int>> call;
    config.Global_ProcOnHelp = [&call](TForm* form, int context) { call = {form, context}; };
    TForm form(nullptr);
    config.DoProcOnHelp(&form, 12);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->first, &form);
    EXPECT_EQ(call->second, 12);
}

TEST(GetConfigOnOffAuto, MinusOneIsOffOneIsOnAnythingElseAutomatic) {
    // Only -1 and 1 decide by themselves, so both are paired with each automatic value. Anything
    // else returns the automatic value: 1 with false gives true, but 2 with false gives false.
    const struct {
        int cfgValue;
        bool autoValue;
        bool expected;
    } cases[] = {
        {-1, true, false}, {-1, false, false}, {1, false, true},  {1, true, true},
        {0, true, true},   {0, false, false},  {2, false, false}, {-2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cfgValue << " auto " << c.autoValue);
        EXPECT_EQ(TVemoCompConfig::GetConfig_OnOffAuto(c.cfgValue, c.autoValue), c.expected);
    }
}

TEST(VemoCompConfigDefaults, ComputedValues) {
    // A fresh object shows the defaults whatever has been changed in the shared one.
    const TVemoCompConfig config;
    // The path ends in a separator, so a file name can be appended directly.
    EXPECT_EQ(config.Global_HelpDirectory, GetAppDir() + "help" + QDir::separator());
    EXPECT_EQ(config.vGroupBoxCfg.DefaultBkColor, clBtnFace);
    EXPECT_EQ(config.vDBToolCfg.FileDialog_Options,
              TOpenOptions(ofNoChangeDir | ofFileMustExist | ofEnableSizing));
}

TEST(GridLookStyles, EveryStyleHasItsNameAndColours) {
    const struct {
        TGridLookStyles style;
        const char* name;
        TColor gradientStart, gradientEnd, titleFont, textFont, textBk, activeRow, oddRow;
    } cases[] = {
        {grs_Default, "(default)", TColor(0xFFFFFF), TColor(0xD6D6D6), clWindowText, clWindowText, clWindow,
         clInfoBk, clNone},
        {grsBlueNavy, "Blue Nave", TColor(0xE5CBA0), TColor(0xBE8D47), clWindowText, TColor(0xAF6900),
         TColor(0xF7F3ED), TColor(0xE4D5BE), TColor(0xF4EEE5)},
        {grsSilverMonochrome, "Silver Monochrome", TColor(0x5C5C5C), TColor(0x444444), TColor(0xFFFFFF),
         TColor(0x333333), TColor(0xF7F7F7), TColor(0x989898), TColor(0xEBEBEB)},
        {grsOlive, "Olive", TColor(0xEEFFFB), TColor(0x91C3B7), TColor(0x000000), TColor(0x333333),
         TColor(0xC7E6E4), TColor(0x69C9F7), clNone},
        {grsKhaki, "Khaki", TColor(0x6F8897), TColor(0x4D6372), TColor(0xBBD9D9), TColor(0x33444D),
         TColor(0xDAEAEA), TColor(0xA3C1CC), clNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is indexed by the enum value, so its rows must stand in the order of the enum;
        // a swapped pair fails on name and colours.
        const TGridLookStyleDef& def = GridLookStyles()[c.style];
        EXPECT_EQ(def.StyleName, QString::fromLatin1(c.name));
        EXPECT_EQ(def.GradientStartColor, c.gradientStart);
        EXPECT_EQ(def.GradientEndColor, c.gradientEnd);
        EXPECT_EQ(def.TitleFontColor, c.titleFont);
        EXPECT_EQ(def.TextFontColor, c.textFont);
        EXPECT_EQ(def.TextBkColor, c.textBk);
        EXPECT_EQ(def.TextBkColorActiveRow, c.activeRow);
        EXPECT_EQ(def.TextBkColorOddRow, c.oddRow);
    }
}

TEST(GridLookStyles, StyleNamesAreDistinct) {
    QSet<QString> names;
    for (const TGridLookStyleDef& def : GridLookStyles())
        names.insert(def.StyleName);
    // The set drops duplicates, so two styles sharing a name would leave it smaller than the style
    // count.
    EXPECT_EQ(names.size(), GridLookStyleCount);
}

}  // namespace
