/*
 * Declares which members of a recycled row are component fields.
 */
#include "progression/navigation/navi_item_row.h"

#include "progression/navigation/navi_item.h"

COMPONENT_FIELDS(NaviItemRow, naviItems, comingSoonItem, paddingItem);
