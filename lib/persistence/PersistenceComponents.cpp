#include "PersistenceComponents.h"

#include "ClassRegistry.h"
#include "PropSaveFile.h"

void RegisterPersistenceComponents() {
    ClassRegistry::Register<TPropSaveFile>(QStringLiteral("TPropSaveFile"));
}
