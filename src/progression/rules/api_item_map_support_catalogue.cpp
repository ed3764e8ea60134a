#include "progression/rules/api_item_map_support.h"
#include "ui/i18n/i18n_extension.h"

namespace {

template <class Value>
Value FieldOf(int restId, Value ItemMapConfigure::* field, Value fallback = {}) {
    const ItemMapConfigure* row = APIItemMapSupport::GetItemMapConfigure(restId);
    return row ? row->*field : fallback;
}

}  // namespace

void APIItemMapSupport::GetConfigureMap(const std::vector<ItemMapConfigure>& rows) {
    ListItemMap = rows;
    ListIdMap.clear();
    for (const ItemMapConfigure& row : ListItemMap) ListIdMap.push_back(row.id_map);
}

const ItemMapConfigure* APIItemMapSupport::GetItemMapConfigure(int restId) {
    return FindIf(ListItemMap, [&](const ItemMapConfigure& row) { return row.id_map == restId; });
}

int APIItemMapSupport::GetIndexResById(int restId) {
    const int index = IndexOf(ListIdMap, restId);
    return index < 0 ? -1 : index + 1;
}

int APIItemMapSupport::GetIdPreviousRest(int restId) {
    const int index = IndexOf(ListIdMap, restId);
    return index < 1 ? -1 : ListIdMap[index - 1];
}

int APIItemMapSupport::GetMaxLevelRestaurant(int restId) {
    return FieldOf(restId, &ItemMapConfigure::num_level);
}

int APIItemMapSupport::GetMaxStageRestaurant(int restId) {
    return FieldOf(restId, &ItemMapConfigure::num_stage, 1);
}

bool APIItemMapSupport::IsUseNewDBReplay(int restId) {
    return FieldOf(restId, &ItemMapConfigure::new_replay_db) == 1;
}

int APIItemMapSupport::GetKeyRequireToUnlockRest(int restId) {
    return FieldOf(restId, &ItemMapConfigure::require_key);
}

std::string APIItemMapSupport::GetRestaurantName(int restId) {
    return FieldOf(restId, &ItemMapConfigure::res_name);
}

std::string APIItemMapSupport::GetUrlAvatarMap(int restId) {
    return FieldOf(restId, &ItemMapConfigure::link_down_icon);
}

std::string APIItemMapSupport::GetNameRestI18(int restId) {
    return I18nExtension::GetTextI18n(Format("REST_NAME_{}", restId));
}
