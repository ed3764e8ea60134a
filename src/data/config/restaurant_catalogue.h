#pragma once

#include "data/config/item_map_configure.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The restaurants of the map from the item-map table, and the look-ups that only read them. The map's rules own these
// (APIItemMapSupport names them); they live here so that the save, the sync, the bundles and the reward window read
// the catalogue without the rules. A position counts from 1; an id or position of -1 is none.
struct RestaurantCatalogue {
    // Null when the restaurant is not on the map. A reload of the tables replaces the rows.
    static const ItemMapConfigure* GetItemMapConfigure(int restId);
    // The position.
    static int GetIndexResById(int restId);
    static int GetMaxLevelRestaurant(int restId);
    // The tiers of each level, 1 for a restaurant not on the map.
    static int GetMaxStageRestaurant(int restId);
    static std::string GetRestaurantName(int restId);
    // The restaurant's name in the player's language.
    static std::string GetNameRestI18(int restId);
    static std::string GetUrlAvatarMap(int restId);

    // A field of the restaurant's row, or the fallback when it is not on the map.
    template <class Value>
    static Value FieldOf(int restId, Value ItemMapConfigure::* field, Value fallback = {}) {
        const ItemMapConfigure* row = GetItemMapConfigure(restId);
        return row ? row->*field : fallback;
    }

    // The restaurants and their ids, in map order.
    static inline std::vector<ItemMapConfigure> ListItemMap;
    static inline std::vector<int> ListIdMap;
    // A stage's chest is showing on the map.
    static inline bool isShowingGiftBox = false;
    static inline const engine::FreshStart::Keep atLaunch{ListItemMap, ListIdMap, isShowingGiftBox};
};
