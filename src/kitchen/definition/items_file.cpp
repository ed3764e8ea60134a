/*
 * Checks that an item's stored keys and records can be paired by position.
 */
#include "kitchen/definition/items_file.h"

namespace Gameplay {

bool ComponentData::Validate(const std::optional<ComponentData>& data) {
    // Two empty lists pass, but one blank key or record fails the whole item.
    return data && data->types && data->datas && data->types->size() == data->datas->size() &&
           !Contains(*data->types, "") && !Contains(*data->datas, "");
}

}  // namespace Gameplay
