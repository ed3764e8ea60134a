/*
 * Lists the sprite fields of a singleton component, with no logic of its own.
 */
#include "app/map_widgets/map_resources.h"

COMPONENT_FIELDS(MapResources, spriteLevelCoin, spriteLevelRushHour, spriteNoBurnt, spriteNoCusLeave, spriteNoTrash);
