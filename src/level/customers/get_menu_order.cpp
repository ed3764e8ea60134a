/*
 * Copies the ids of gpConfigCopy over those of gpConfigBase by index; base entries past the
 * source's end stay.
 */
#include "level/customers/get_menu_order.h"

namespace Gameplay {

COMPONENT_FIELDS(GetMenuOrder, gpConfigBase, gpConfigCopy);

void GetMenuOrder::CopyOrderTypes() {
    const auto& source = gpConfigCopy.menuDataStructure.idsList;
    for (int i = 0; i < Count(source); ++i) gpConfigBase.menuDataStructure.idsList.at(i) = source[i];
}

}  // namespace Gameplay
