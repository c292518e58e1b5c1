/*
 * Declares plain enums that Qt's meta-object system knows by name, so that properties can use them
 * and their values can be turned into text and back. Each enum is declared and registered inside
 * StdCtrls and then brought to global scope by using declarations, so a new one needs all of these
 * steps. The enumerators end up in one shared scope, so their names must differ across all the
 * enums.
 */
#pragma once

#include <QObject>

// The enumerations and sets of the standard controls, with the names form descriptions use.
namespace StdCtrls {
Q_NAMESPACE

enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
Q_ENUM_NS(TEditCharCase)

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
Q_ENUM_NS(TCheckBoxState)

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
Q_ENUM_NS(TComboBoxStyle)

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

enum TDateTimeKind { dtkDate, dtkTime };
Q_ENUM_NS(TDateTimeKind)

enum TColorBoxStyleFlag {
    // Each flag is a bit of its own, so styles combine without overlap.
    cbStandardColors = 0x01,
    cbExtendedColors = 0x02,
    cbSystemColors = 0x04,
    cbIncludeNone = 0x08,
    cbIncludeDefault = 0x10,
    cbCustomColor = 0x20,
    cbPrettyNames = 0x40,
    cbCustomColors = 0x80,
};
Q_DECLARE_FLAGS(TColorBoxStyle, TColorBoxStyleFlag)
Q_FLAG_NS(TColorBoxStyle)

}  // namespace StdCtrls

// Keeps the type when flags are joined: cbStandardColors | cbSystemColors is a TColorBoxStyle of
// 0x05, not an int.
Q_DECLARE_OPERATORS_FOR_FLAGS(StdCtrls::TColorBoxStyle)

// Its types and values at global scope, named one by one rather than opening the namespace.
using StdCtrls::TTextLayout;
using enum StdCtrls::TTextLayout;
using StdCtrls::TEditCharCase;
using enum StdCtrls::TEditCharCase;
using StdCtrls::TScrollStyle;
using enum StdCtrls::TScrollStyle;
using StdCtrls::TCheckBoxState;
using enum StdCtrls::TCheckBoxState;
using StdCtrls::TComboBoxStyle;
using enum StdCtrls::TComboBoxStyle;
using StdCtrls::TBevelCut;
using enum StdCtrls::TBevelCut;
using StdCtrls::TDateTimeKind;
using enum StdCtrls::TDateTimeKind;
using StdCtrls::TColorBoxStyleFlag;
using enum StdCtrls::TColorBoxStyleFlag;
using StdCtrls::TColorBoxStyle;
