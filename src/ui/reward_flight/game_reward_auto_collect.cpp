/*
 * Sorts its canvas one above the current popup order and, once collected, runs both callbacks
 * before it removes itself.
 */
#include "ui/reward_flight/game_reward_auto_collect.h"

#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(GameRewardAutoCollect, bgBlur, boxFly, canvas, timeFly);

void GameRewardAutoCollect::OnEnable() {
    canvas->sortingOrder = PopupManager::popupOrderInLayer + 1;
}

void GameRewardAutoCollect::CallEffectFly() {
    onShowCallBack();
    onHideCallBack();
    SetActive(false);
    Destroy(node());
}
