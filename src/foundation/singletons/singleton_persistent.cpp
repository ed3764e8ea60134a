#include "foundation/singletons/singleton_persistent.h"

#include "foundation/diagnostics/exception_man.h"

void SingletonPersistentBase::RefuseDuplicateOf(const Component& original) {
    Log::Error(
        Format("Duplicate SingletonPersistent {} at go: {}. Origin go: {}", Type().name, Name(), original.Name()));
    Destroy(node());
}

void SingletonPersistentBase::PersistIfRoot() {
    if (!node().Parent()) Scenes::Persist(node());
}

void SingletonPersistentBase::ThrowMissing(const ComponentType& type) {
    throw ExceptionMan::GetException(Format("Not instance found at type: {}", type.name));
}
