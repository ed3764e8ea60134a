/*
 * Registers a component that has no fields to list.
 */
#include "app/map/world_map_data_controller.h"

COMPONENT_FIELDS(WorldMapDataController);
