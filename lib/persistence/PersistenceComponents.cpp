#include "persistence/PersistenceComponents.h"

#include "persistence/PositionPropSave.h"
#include "persistence/PropSaveFile.h"
#include "persistence/PropSaveGrids.h"
#include "persistence/PropSaveMain.h"
#include "persistence/StdCtrlPropSave.h"
#include "platform/gui/ClassRegistry.h"

void RegisterPersistenceComponents() {
    ClassRegistry::Register<TPropSaveFile>(QStringLiteral("TPropSaveFile"));
    ClassRegistry::Register<TPropSaveMain>(QStringLiteral("TPropSaveMain"));
    ClassRegistry::Register<TPositionPropSave>(QStringLiteral("TPositionPropSave"));
    ClassRegistry::Register<TStdCtrlPropSave>(QStringLiteral("TStdCtrlPropSave"));
    ClassRegistry::Register<TGridsPropSave>(QStringLiteral("TGridsPropSave"));
}
