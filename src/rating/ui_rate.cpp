/*
 * Asks for a rating and pays a one-off reward. The rate button, the close button and a press
 * outside all lead to Claim, which pays if the reward is still due and then opens the star window.
 * The stored flag tut_rate limits payment to one time across openings, while claimed_ stops
 * repeated presses within one opening. With a top bar present the star window waits for the
 * reward's flight; otherwise it follows at once.
 */
#include "rating/ui_rate.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_manager_event.h"
#include "data/remote/firebase_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/top_bar/top_bar_view.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIRate, btnRate, txtGem, Optional(objReward));

namespace {

constexpr float kFlySeconds = 0.6f;
constexpr float kPauseAfterLanding = 1;

// Only the first configured entry counts. The pointer refers into the loaded table and is null
// when no reward is configured.
const GameRewardItem* Reward() {
    const GameRewards& rewards = GameConfigManager::Instance()->tableGlobal->reward_tut_rate;
    return rewards.config.empty() ? nullptr : &rewards.config.front();
}

DataManagerBase& Flags() {
    return *DataManager::GetDataModel().tutorial;
}

// The request pays once: a window opened again by the map's rate button asks without a reward.
bool IsPaid() {
    return Flags().GetInt("tut_rate") != 0;
}

}  // namespace

void UIRate::OnEnable() {
    Base::OnEnable();
    // Without this a window enabled again would ignore its buttons.
    claimed_ = false;
    WireButton(btnRate, this, &UIRate::Claim);
    const GameRewardItem* reward = Reward();
    const bool pays = reward && !IsPaid();
    if (objReward) objReward->SetActive(pays);
    txtGem->SetText(pays ? UIUtils::GetPrefixTextItem(reward->type) + std::to_string(reward->quantity) : "");
}

void UIRate::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarGem();
}

void UIRate::Claim() {
    if (std::exchange(claimed_, true)) return;
    if (btnOutSide) btnOutSide->SetInteractable(false);
    if (btnClose) btnClose->SetInteractable(false);
    btnRate->SetInteractable(false);

    const GameRewardItem* reward = Reward();
    // Has to be worked out before the flag is set on the next line, since IsPaid reads that flag
    // and would then refuse the payment.
    const bool pays = reward && !IsPaid();
    // Set even when no reward is configured, so one added later is not paid to this player.
    Flags().SetInt("tut_rate", 1);
    if (!pays) return ToStarWindow();

    // Paid in this frame; the flight only shows it.
    GameUtils::SaveGameRewardItem(*reward, false, {{"change_type", "RATE"}}, CURRENCY_CHANGE_TYPE::EARNED);
    FirebaseController::Instance()->TrackEvent("ClaimRate");
    const Ref<TopBarView> topbar = TopBarView::Instance();
    if (!topbar) {
        // No flight means no landing to wait for, so the gem listeners are told right away.
        DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
        return ToStarWindow();
    }
    EffectUtils::CreatOneItemCollect(txtGem->node(), topbar->iconGem->node(), *reward, kFlySeconds, {},
                                     Bind([this, topbar] {
                                         if (topbar) topbar->ZoomGemTopbar();
                                         // Raised at the landing, so listeners react when the
                                         // flying item arrives and not when the reward is saved.
                                         DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
                                         // With 0.6 seconds of flight and a pause of 1, the star
                                         // window comes about 1.6 seconds after the press. The
                                         // window may be gone by then, hence the IsAlive test.
                                         Tween::Delay(kPauseAfterLanding, Bind([this] {
                                                          if (IsAlive()) ToStarWindow();
                                                      }))
                                             .SetRealTime();
                                     }),
                                     false, true, false);
}

void UIRate::ToStarWindow() {
    OnHide();
    PopupManager::Open(UIConstants::UIRateNew, {}, [] {
        if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
    });
    UITopbarManager::Instance()->UpdateTopBarState();
}
