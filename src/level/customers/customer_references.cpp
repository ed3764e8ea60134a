/*
 * Builds a cast entry from a placed node, taking its name and its transform data.
 */
#include "level/customers/customer_references.h"

#include "kitchen/common/zanfor_utilities.h"

namespace Gameplay {

CustomerItemData::CustomerItemData(Ref<Node> go)
    : name(go->Name()), transform(ZanforUtilities::GetRectTransformData(go)) {
    // Removes a single character, so this relies on the sign being one character long.
    if (name.ends_with(ZanforUtilities::GO_NAME_CUSTOMERS_OVER_POSITION_SIGN)) name.pop_back();
}

}  // namespace Gameplay
