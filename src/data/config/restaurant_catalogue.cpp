/*
 * Finds a restaurant's row or position by searching the lists, and reads single fields through
 * FieldOf, so that an unknown id gives a fallback value instead of a null row.
 */
#include "data/config/restaurant_catalogue.h"

#include "ui/i18n/i18n_extension.h"

const ItemMapConfigure* RestaurantCatalogue::GetItemMapConfigure(int restId) {
    return FindIf(ListItemMap, [&](const ItemMapConfigure& row) { return row.id_map == restId; });
}

int RestaurantCatalogue::GetIndexResById(int restId) {
    // The index counts from 0, the position from 1: with the ids {1, 4, 5}, id 4 has index 1 and
    // position 2.
    const int index = IndexOf(ListIdMap, restId);
    return index < 0 ? -1 : index + 1;
}

// 0 for a restaurant not on the map.
int RestaurantCatalogue::GetMaxLevelRestaurant(int restId) {
    return FieldOf(restId, &ItemMapConfigure::num_level);
}

int RestaurantCatalogue::GetMaxStageRestaurant(int restId) {
    return FieldOf(restId, &ItemMapConfigure::num_stage, 1);
}

std::string RestaurantCatalogue::GetRestaurantName(int restId) {
    return FieldOf(restId, &ItemMapConfigure::res_name);
}

std::string RestaurantCatalogue::GetNameRestI18(int restId) {
    return I18nExtension::GetTextI18n(Format("REST_NAME_{}", restId));
}

std::string RestaurantCatalogue::GetUrlAvatarMap(int restId) {
    return FieldOf(restId, &ItemMapConfigure::link_down_icon);
}
