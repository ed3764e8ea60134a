/*
 * Picks the text terms and parameters for booster bubbles, and hides or destroys a window's whole
 * list of them. Terms and parameters belong in pairs: LockTerm goes with LockParams, and a row's
 * des with DescriptionParams.
 */
#include "level/boosters/booster_notes.h"

#include "data/config/booster_item_cfg.h"
#include "data/currency/boost_type.h"
#include "kitchen/config/configs_manager.h"
#include "ui/tips/msg_indicator_controller.h"

namespace BoosterNotes {

std::string LockTerm(const BoosterItemCfg& row) {
    return row.key_multi_unlock_infor.empty() ? "Booster/UnlockAt" : row.key_multi_unlock_infor;
}

I18nParams LockParams(const BoosterItemCfg& row, const std::string& restaurantName) {
    return {{"LEVEL", row.GetLevelUnlockForInfor()}, {"RES_NAME", restaurantName}, {"TIER", row.unlockTier}};
}

I18nParams DescriptionParams(const BoosterItemCfg& row) {
    if (static_cast<BOOST_TYPE>(row.type) != BOOST_TYPE::HAPPY_HOUR) return {};
    return {{"TIME", Gameplay::ConfigsManager::Instance()->RushHourBoostTime()}};
}

void HideAll(const Bubbles& bubbles) {
    for (const Ref<MsgIndicatorController>& bubble : bubbles) {
        if (bubble) bubble->SetActive(false);
    }
}

void DestroyAll(Bubbles& bubbles) {
    // The list is emptied before the first Dispose, so the loop runs on its own copy and the
    // caller keeps no disposed bubble.
    for (const Ref<MsgIndicatorController>& bubble : std::exchange(bubbles, {})) {
        if (bubble) bubble->Dispose();
    }
}

}  // namespace BoosterNotes
