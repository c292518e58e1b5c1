#pragma once

#include <QObject>

// The kinds of persistence passes and the form events that start them, with the names form
// descriptions use.
namespace PropSave {
Q_NAMESPACE

// What one pass does with the values of the listed components.
enum TPropSaveAction { psaRead, psaSave, psaDelete };
Q_ENUM_NS(TPropSaveAction)

// Which form events run the automatic read and save passes; pseNone leaves both to the
// application.
enum TPropSaveEvents { pseFormCreateDestroy, pseFormShowHide, pseNone };
Q_ENUM_NS(TPropSaveEvents)

}  // namespace PropSave

// Its types and values at global scope, named one by one rather than opening the namespace.
using PropSave::TPropSaveAction;
using enum PropSave::TPropSaveAction;
using PropSave::TPropSaveEvents;
using enum PropSave::TPropSaveEvents;
