/*
 * Lists ConfigureName as the component's field for the engine.
 */
#include "app/guide/get_world_pos.h"

COMPONENT_FIELDS(GetWorldPos, ConfigureName);
