/*
 * Declares the enumerations for layout, form and mouse settings and registers them with Qt's
 * meta-object system, so that names and values can be converted at run time. The using
 * declarations at the end make the types and values global, so a new value must not clash with
 * another global name.
 */
#pragma once

#include <QObject>

// The enumerations and sets of controls, with the names form descriptions use.
namespace Controls {
Q_NAMESPACE

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
Q_ENUM_NS(TAlign)

enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
// The kinds are single bits, so a set is their sum: akLeft with akRight is 0x5. A new kind needs
// the next free bit.
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TFormBorderStyle)

enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4, biHelp = 0x8 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
Q_ENUM_NS(TPosition)

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
Q_ENUM_NS(TFormStyle)

enum TMouseButton { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

}  // namespace Controls

// Without these operators, joining two values with | would give a plain int, which does not
// convert to the flag type.
Q_DECLARE_OPERATORS_FOR_FLAGS(Controls::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(Controls::TBorderIcons)

// Its types and values at global scope, named one by one rather than opening the namespace.
using Controls::TAlign;
using enum Controls::TAlign;
using Controls::TAnchorKind;
using enum Controls::TAnchorKind;
using Controls::TAnchors;
using Controls::TFormBorderStyle;
using enum Controls::TFormBorderStyle;
using Controls::TBorderIcon;
using enum Controls::TBorderIcon;
using Controls::TBorderIcons;
using Controls::TPosition;
using enum Controls::TPosition;
using Controls::TWindowState;
using enum Controls::TWindowState;
using Controls::TFormStyle;
using enum Controls::TFormStyle;
using Controls::TMouseButton;
using enum Controls::TMouseButton;
