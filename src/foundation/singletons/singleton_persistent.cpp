/*
 * Holds the steps of the singleton template that need no template: reporting and destroying a
 * duplicate, persisting the node, and throwing when there is no instance.
 */
#include "foundation/singletons/singleton_persistent.h"

#include <cxxabi.h>

#include "engine/core/strings.h"
#include "foundation/diagnostics/exception_man.h"

namespace {

// A type as the log names it, with its namespaces: "Gameplay.GameplayManager".
std::string FullNameOf(const std::type_info& type) {
    // __cxa_demangle returns a buffer from malloc, or null on failure, hence free as the deleter
    // and the raw type name as the fallback.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Strings::Replace(name ? name.get() : type.name(), "::", ".");
}

}  // namespace

void SingletonPersistentBase::RefuseDuplicateOf(const Component& original, const std::type_info& type) {
    Log::Error(
        Format("Duplicate SingletonPersistent {} at go: {}. Origin go: {}", FullNameOf(type), Name(), original.Name()));
    Destroy(node());
}

void SingletonPersistentBase::PersistIfRoot() {
    // A node with a parent is left as it is.
    if (!node().Parent()) Scenes::Persist(node());
}

void SingletonPersistentBase::ThrowMissing(const std::type_info& type) {
    throw ExceptionMan::GetException("Not instance found at type: " + FullNameOf(type));
}
