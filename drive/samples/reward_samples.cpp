/*
 * Shows the windows that give out rewards and those about hearts. SampleRewards supplies the same
 * five rewards to the gift box, the bubble and the update window. The heart samples set
 * HeartController's state before their window opens, and windows with an InitData get it right
 * after opening.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/hearts/heart_controller.h"
#include "drive/sample.h"
#include "events/tournament/msg_reward_infor.h"
#include "shop/hearts/ui_buy_heart.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/ui_reward_claim.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

constexpr char kRewardBubble[] = "Prefabs/UI/Common/MsgRewardInfor";

GameRewards SampleRewards() {
    using enum REWARD_TYPE;
    // Only the coins name their fields and set resId; the others give type and quantity in that
    // order and leave resId at its default.
    return {{{.type = COIN, .quantity = 1200, .resId = -1}, {GEM, 25}, {HEART, 1800}, {FLASH_FRY, 2}, {LOLLIPOP, 3}}};
}

const drive::Sample kGiftBox("Prefabs/UI/Common/UIGameReward",
                             [] { UIUtils::CreateGiftBox({.gameReward = SampleRewards()}); });

const drive::Sample kBubble(kRewardBubble, [] {
    // The bubble is loaded from its prefab path and then filled through its component, without
    // PopupManager::Open.
    const Ref<Node> bubble = PopupManager::Instance()->LoadInResources(kRewardBubble);
    bubble->GetComponent<EventCT::MsgRewardInfor>()->SetInfor(SampleRewards());
});

const drive::Sample kBuyHeart(UIConstants::UIBuyHeart, [] {
    HeartController::SetNumHeart(2);
    HeartController::SetTimeHeart();
    PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart)->InitData();
});

const drive::Sample kInfinity(UIConstants::UIInfinity, [] {
    HeartController::SetTimeInfinity(5400);
    PopupManager::Open(UIConstants::UIInfinity);
});

const drive::Sample kUpdateReward(UIConstants::UIUpdateReward, [] {
    // Replaces the list in the shared config table, so it has to come before Open, and the new
    // list stays there after the window closes.
    GameConfigManager::Instance()->tableGlobal->listUpdateRewardVersion = SampleRewards().config;
    PopupManager::Open(UIConstants::UIUpdateReward);
});

const drive::Sample kRewardClaim(UIConstants::UIRewardClaim, [] {
    PopupManager::Open<UIRewardClaim>(UIConstants::UIRewardClaim)->InitData({-6, 4}, {});
});

}  // namespace
