/*
 * Persists the node, then removes only this component from it.
 */
#include "foundation/singletons/set_dont_destroy_then_destroy_this.h"

COMPONENT_FIELDS(SetDontDestroyThenDestroyThis);

void SetDontDestroyThenDestroyThis::Awake() {
    Scenes::Persist(node());
    DestroyComponent(this);
}
