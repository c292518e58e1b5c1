/*
 * Enters the settings file, its coordinator and the three savers in ClassRegistry, each under its
 * class name as text, so a component to be created by name needs its line here.
 */
#include "PersistenceComponents.h"

#include "ClassRegistry.h"
#include "PositionPropSave.h"
#include "PropSaveFile.h"
#include "PropSaveGrids.h"
#include "PropSaveMain.h"
#include "StdCtrlPropSave.h"

void RegisterPersistenceComponents() {
    ClassRegistry::Register<TPropSaveFile>(QStringLiteral("TPropSaveFile"));
    ClassRegistry::Register<TPropSaveMain>(QStringLiteral("TPropSaveMain"));
    ClassRegistry::Register<TPositionPropSave>(QStringLiteral("TPositionPropSave"));
    ClassRegistry::Register<TStdCtrlPropSave>(QStringLiteral("TStdCtrlPropSave"));
    ClassRegistry::Register<TGridsPropSave>(QStringLiteral("TGridsPropSave"));
}
