/*
 * Keeps a restaurant's star bar progress as integers in that restaurant's own store: the stars
 * won, the stage, the claimed box and a hide mark. AddStar counts a star up and also raises a flag
 * in memory with the level that won it, which stays up until ResetCacheAddStar lowers it. The
 * getters read the store on each call, so there is no second copy to keep in step.
 */
#include "events/star_gift/star_gift_box_manager.h"

#include "data/config/game_config_manager.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/star_gift/table_star_gift.h"
#include "level/play/gameplay_manager.h"

namespace {

DataRestaurant& Store(int restId) {
    return *DataManager::GetDataRes(restId);
}

std::string HideKey(int restId) {
    return Format("{}{}", StarGiftBoxManager::KeyHide, restId);
}

}  // namespace

const std::vector<StarGiftBoxModel>& StarGiftBoxManager::GetListData(int restId) {
    // Static, so that the reference returned without a table outlives the call.
    static const std::vector<StarGiftBoxModel> kNone;
    const auto& table = GameConfigManager::Instance()->tableStarGift;
    if (!table) return kNone;
    return restId == 1 ? table->rest1 : table->restAll;
}

void StarGiftBoxManager::AddStar(int restId) {
    if (IsHide(restId)) return;
    const int stage = GetCurrentStage(restId);
    // A stage without boxes takes no star: with boxes in stages 0 and 1 only, a stored stage of 2
    // leaves both the count and the flag as they were.
    if (!AnyOf(GetListData(restId), [stage](const StarGiftBoxModel& box) { return box.stage == stage; })) return;
    // The first win that the bar sees gives it its first star; nothing else would, and the bar would never run.
    Store(restId).SetInt(KeyCurrentStar, std::max(GetNumStar(restId), 0) + 1);
    cacheAddStar = true;
    addStarLevel = Gameplay::GameplayManager::CurrentLevel;
}

void StarGiftBoxManager::ResetCacheAddStar() {
    cacheAddStar = false;
    addStarLevel = -1;
}

int StarGiftBoxManager::GetNumStar(int restId) {
    return Store(restId).GetInt(KeyCurrentStar);
}

int StarGiftBoxManager::GetCurrentStage(int restId) {
    return Store(restId).GetInt(KeyStage);
}

int StarGiftBoxManager::GetIndexBoxClaimed(int restId) {
    return Store(restId).GetInt(KeyClaimBox);
}

bool StarGiftBoxManager::IsHide(int restId) {
    return Store(restId).GetInt(HideKey(restId)) == 1;
}

void StarGiftBoxManager::SetClaimGiftBox(int restId, int boxId) {
    Store(restId).SetInt(KeyClaimBox, boxId);
}

void StarGiftBoxManager::SetClaimStage(int restId, int stage) {
    Store(restId).SetInt(KeyStage, stage);
}

void StarGiftBoxManager::SetHideKey(int restId) {
    Store(restId).SetInt(HideKey(restId), 1);
}
