/*
 * Fills in the number of hearts when the popup opens and, when it closes over the map, refreshes
 * the top bar and lets the map continue.
 */
#include "app/hearts/ui_reward_heart.h"

#include "app/map/map_controller.h"
#include "app/map/topbar_map.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_store.h"
#include "quests/achievements/achievement_manager.h"

COMPONENT_FIELDS(UIRewardHeart, txtNumber);

void UIRewardHeart::OnEnable() {
    txtNumber->SetText(std::to_string(GameConfigManager::Instance()->tableStore->heartCfg.heartVideo));
    Base::OnEnable();
}

void UIRewardHeart::OnClickBtnClose() {
    // Goes first, so that the hide callback is in place before the base class closes the window.
    HandBackToMap();
    Base::OnClickBtnClose();
}

void UIRewardHeart::OnClickBtnOutSide() {
    // Outside the map a tap beside the window does nothing, while the close button still works.
    if (HandBackToMap()) Base::OnClickBtnOutSide();
}

// False outside the map.
bool UIRewardHeart::HandBackToMap() {
    const Ref<MapController> map = MapController::Instance();
    if (!map) return false;
    AchievementManager::SortListAchievement();
    onHideCallBack = map->Bind(&MapController::CanAutoPopLists);
    if (const Ref<TopbarMap> topBar = TopbarMap::Instance()) topBar->UpdateNumHeart();
    return true;
}
