/*
 * Runs the shop's gift box: a timer asks StoreGiftManager every second whether a gift waits and
 * switches the button, light, pictures and animation to match. A tap draws the reward, saves it,
 * shows it, and then records the claim in the manager. UpdateGiftState has to be called once from
 * outside; until then OnEnable does nothing. The manager holds the claim state, and this class
 * only mirrors it.
 */
#include "shop/store/store_gift_controller.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "shop/store/store_controller.h"
#include "shop/store/store_gift_manager.h"
#include "shop/store/table_store_common.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_flight/route_setup.h"

COMPONENT_FIELDS(StoreGiftController, imgBox, imgFree, animationLight, spriteBox, spriteBoxDis, animationBox,
                 spriteFreeDis, spriteFree);

void StoreGiftController::Awake() {
    btnClaim = imgBox->GetComponent<Button>();
    btnClaim->onClick.Add(this, &StoreGiftController::OnClickBtnClaim);
}

void StoreGiftController::OnEnable() {
    if (IsInit) UpdateGiftState();
}

void StoreGiftController::UpdateGiftState() {
    // Stopping the old timer first keeps a repeated call, such as the one from OnEnable, from
    // leaving two timers running.
    refresh.Stop();
    refresh = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { UpdateStoreGift(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    IsInit = true;
}

void StoreGiftController::UpdateStoreGift() {
    const bool ready = StoreGiftManager::Instance()->HasReward();
    btnClaim->SetEnabled(ready);
    animationLight->SetActive(ready);
    imgBox->sprite = ready ? spriteBox : spriteBoxDis;
    imgFree->sprite = ready ? spriteFree : spriteFreeDis;
    imgBox->SetNativeSize();
    imgFree->SetNativeSize();
    if (ready) {
        PlayAnimation();
    } else {
        StopAnimation();
    }
}

void StoreGiftController::PlayAnimation() {
    if (!animationBox->IsPlaying()) animationBox->Play("idle");
}

void StoreGiftController::StopAnimation() {
    if (animationBox->IsPlaying()) animationBox->Stop();
}

void StoreGiftController::OnClickBtnClaim() {
    const auto& common = GameConfigManager::Instance()->tableStoreCommon;
    const GameRewards drawn = common ? GameUtils::RandomByWeight(common->dailyGiftRewards) : GameRewards{};
    const Json analytics = Json({{"change_type", "DAILY_FREE_GIFT"}, {"location", "MAP"}});
    // The gift is the player's in the frame that records the claim; the box only shows it.
    GameUtils::SaveGameRewards(drawn, false, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From(btnClaim->node().Position(), 0.5f),
        .gameReward = drawn,
        .addImmediately = false,
        .analyticDatas = analytics,
    });
    // These writes make HasReward false: the stored time no longer passes the day test and the win
    // counter drops to 0. They must precede UpdateStoreGift, which would otherwise leave the
    // button enabled.
    StoreGiftManager& gift = *StoreGiftManager::Instance();
    gift.SaveTimeRewards();
    gift.ResetLevel();
    gift.SaveTimeReset();
    StoreController::bundleRecommendTab = false;
    // At once, not at the next refresh: a second tap in between would be paid again.
    UpdateStoreGift();
}
