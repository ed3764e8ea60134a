/*
 * Lists the row's level buttons as its one, optional, component field.
 */
#include "progression/level_select/row_level.h"

#include "progression/level_select/level_item.h"

COMPONENT_FIELDS(RowLevel, Optional(_listLevel));
