/*
 * Answers questions about the map's order, stages, rewards and pictures from the rows held in
 * `RestaurantCatalogue`. `GetConfigureMap` has to run first, as it fills both the rows and the
 * list of ids that the order lookups walk. Neighbours are found by turning an id into a place in
 * that list and stepping from it, while stage questions go through the level that ends the stage.
 * The picture methods read an address from a row and pass it to the downloader, either just to
 * cache it or to show it in a view.
 */
#include "content/download/download_utils.h"
#include "content/update/download_controller.h"
#include "data/config/restaurant_catalogue.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "ui/tips/tip_text.h"

namespace {

// Points into the catalogue's row, so don't keep it across a reload of the tables. The row needs
// no null check here, because an index of 0 or more is found only when the row exists.
const LevelStage* StageEndingAt(int restId, int level) {
    const int index = APIItemMapSupport::GetIndexStageUnlockByLevel(restId, level);
    return index < 0 ? nullptr : &APIItemMapSupport::GetItemMapConfigure(restId)->unlock_data[index];
}

void CachePicture(const std::string& address) {
    if (!address.empty()) DownloadUtils(APIHandler::Instance()).LoadRestaurantResouces(address, nullptr);
}

// Both `LoadBg` methods pass the field to read as `link`. The view is captured by value because
// the picture may arrive after this returns, and the image changes only if both are there by then.
void ShowPictureOfNext(int restId, std::string ItemMapConfigure::* link, Ref<Image> view) {
    const std::string address = RestaurantCatalogue::FieldOf(APIItemMapSupport::GetRestUnlockByIdRest(restId), link);
    if (address.empty()) return;
    DownloadUtils(DownloadController::Instance()).LoadRestaurantResouces(address, [view](Sprite picture) {
        if (picture && view) view->sprite = picture;
    });
}

}  // namespace

void APIItemMapSupport::GetConfigureMap(const std::vector<ItemMapConfigure>& rows) {
    ListItemMap = rows;
    // `GetListIdMap` only appends. Without the clear, a second load would list each id twice and
    // break the order lookups.
    ListIdMap.clear();
    GetListIdMap();
}

void APIItemMapSupport::GetListIdMap() {
    for (const ItemMapConfigure& row : ListItemMap) ListIdMap.push_back(row.id_map);
}

int APIItemMapSupport::GetIdPreviousRest(int restId) {
    const int index = IndexOf(ListIdMap, restId);
    // Below 1 covers both an unknown id and the first restaurant. With ids 4, 7, 9, asking for 7
    // finds index 1 and gives 4.
    return index < 1 ? -1 : ListIdMap[index - 1];
}

bool APIItemMapSupport::IsUseNewDBReplay(int restId) {
    return RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::new_replay_db) == 1;
}

int APIItemMapSupport::GetKeyRequireToUnlockRest(int restId) {
    return RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::require_key);
}

int APIItemMapSupport::GetIdRestaurantByIndex(int index) {
    // Callers rely on the range check: `GetLastRestaurant` passes -1 when the map is empty and
    // gets -1 back.
    return IsIndexIn(ListIdMap, index) ? ListIdMap[index] : -1;
}

int APIItemMapSupport::GetRestUnlockByIdRest(int restId) {
    // The position counts from 1, so used as an index it already names the next restaurant. Of
    // three, the first has position 1 and index 1 is the second; the last has position 3, which is
    // out of range and gives -1.
    return GetIdRestaurantByIndex(GetIndexResById(restId));
}

bool APIItemMapSupport::CheckHasLevelAfter(int restId, int level) {
    return GetItemMapConfigure(restId) && level < GetMaxLevelRestaurant(restId);
}

int APIItemMapSupport::GetStartDataLevelReplay(int restId) {
    return RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::start_data_level_replay, 1);
}

int APIItemMapSupport::GetIndexStageUnlockByLevel(int restId, int level) {
    const ItemMapConfigure* row = GetItemMapConfigure(restId);
    // Only an exact end matches. With stages ending at 10 and 20, level 20 gives 1 and level 15
    // gives -1.
    return row ? FindIndex(row->unlock_data, [&](const LevelStage& stage) { return stage.level == level; }) : -1;
}

// The level comes first here, unlike in the neighbouring methods. Both are ints, so swapped
// arguments still compile.
int APIItemMapSupport::GetNumKeyRequireLevel(int level, int restId) {
    const LevelStage* stage = StageEndingAt(restId, level);
    return stage ? stage->num_key : -1;
}

bool APIItemMapSupport::IsLastStageUnlock(int restId, int level) {
    const ItemMapConfigure* row = GetItemMapConfigure(restId);
    return row && GetIndexStageUnlockByLevel(restId, level) + 1 == Count(row->unlock_data);
}

GameRewards APIItemMapSupport::GetRewardByLevel(int restId, int level) {
    const LevelStage* stage = StageEndingAt(restId, level);
    return stage ? stage->reward : GameRewards();
}

GameRewards APIItemMapSupport::GetRewardLastStage(int restId) {
    return RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::reward_last_stg);
}

GameRewards APIItemMapSupport::GetRewardUnlockRest(int restId) {
    return RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::reward_unlock);
}

std::string APIItemMapSupport::GetUrlAvatarLockMap(int restId) {
    return RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::link_down_icon_lock);
}

void APIItemMapSupport::DownAvatarRest(int restId) {
    CachePicture(GetUrlAvatarMap(restId));
}

void APIItemMapSupport::DownBgMapRest(int restId) {
    CachePicture(RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::link_bg_map));
}

void APIItemMapSupport::DownloadUnlockIconRest(int restId) {
    CachePicture(RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::link_down_icon_unlock));
}

void APIItemMapSupport::DownBgGameplay(int restId) {
    CachePicture(RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::link_bg_rest));
}

void APIItemMapSupport::LoadBgMap(int restId, Ref<Image> view) {
    ShowPictureOfNext(restId, &ItemMapConfigure::link_bg_map, view);
}

void APIItemMapSupport::LoadBgGameplay(int restId, Ref<Image> view) {
    ShowPictureOfNext(restId, &ItemMapConfigure::link_bg_rest, view);
}

bool APIItemMapSupport::CheckLockStageRest(int restId, int tier, Ref<Node> anchor) {
    const int gateLevel = RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::level_lock_stage);
    // A gate level of 0 or less turns the lock off, and only tier 2 is held back. With a gate at
    // level 10, tier 2 stays shut and shows the tip while level 10 has stage 0, and opens from
    // stage 1.
    if (gateLevel <= 0 || tier != 2) return false;
    if (DataManager::GetLevelStage(Gameplay::GameplayManager::CurrentRestaurant, gateLevel) > 0) return false;
    TipText::Create(anchor, TipDirection::Up, RestaurantCatalogue::FieldOf(restId, &ItemMapConfigure::text_lock));
    return true;
}
