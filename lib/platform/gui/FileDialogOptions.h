#pragma once

#include <QObject>

// The options of the open and save file dialogs, with the names form descriptions use.
namespace FileDialogs {
// Gives the namespace a meta-object, which Q_FLAG_NS below needs; through it option names can be
// turned into bits at run time.
Q_NAMESPACE

enum TOpenOption {
    ofReadOnly = 1 << 0,
    ofOverwritePrompt = 1 << 1,
    ofHideReadOnly = 1 << 2,
    ofNoChangeDir = 1 << 3,
    ofShowHelp = 1 << 4,
    ofNoValidate = 1 << 5,
    ofAllowMultiSelect = 1 << 6,
    ofExtensionDifferent = 1 << 7,
    ofPathMustExist = 1 << 8,
    ofFileMustExist = 1 << 9,
    ofCreatePrompt = 1 << 10,
    ofShareAware = 1 << 11,
    ofNoReadOnlyReturn = 1 << 12,
    ofNoTestFileCreate = 1 << 13,
    ofNoNetworkButton = 1 << 14,
    ofNoLongNames = 1 << 15,
    ofOldStyleDialog = 1 << 16,
    ofNoDereferenceLinks = 1 << 17,
    ofEnableIncludeNotify = 1 << 18,
    ofEnableSizing = 1 << 19,
    ofDontAddToRecent = 1 << 20,
    ofForceShowHidden = 1 << 21,
};
// ofPathMustExist with ofFileMustExist, for example, is 0x100 | 0x200 = 0x300.
Q_DECLARE_FLAGS(TOpenOptions, TOpenOption)
Q_FLAG_NS(TOpenOptions)

}  // namespace FileDialogs

Q_DECLARE_OPERATORS_FOR_FLAGS(FileDialogs::TOpenOptions)

// Its types and values at global scope, named one by one rather than opening the namespace.
using FileDialogs::TOpenOption;
using enum FileDialogs::TOpenOption;
using FileDialogs::TOpenOptions;
