/*
 * Shows how long unlimited hearts still last, reading the stored end anew on each tick, so a
 * changed end shows within a second. When the time is up it has HeartController delete the key,
 * and the window itself stays open.
 */
#include "ui/hearts/ui_infinity_heart.h"

#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(UIInfinityHeart, btnOk, btnQuit, txtTime);

void UIInfinityHeart::Awake() {
    Base::Awake();
    btnOk->onClick.Add(this, &UIInfinityHeart::CloseWithHeartShop);
    btnQuit->onClick.Add(this, &UIInfinityHeart::CloseWithHeartShop);
}

void UIInfinityHeart::OnEnable() {
    Base::OnEnable();
    // Fills the label at once, as the repeat first runs a second later.
    ShowCountdown();
    MonoExtensions::InvokeRepeatingSafe(this, [this] { ShowCountdown(); }, WaitRealSeconds(1), WaitRealSeconds(1));
}

void UIInfinityHeart::ShowCountdown() {
    const std::string stored = DataManager::GetDataCurrency()->GetString(HeartController::KeyTimeInfinity);
    if (stored.empty()) return;
    // An unreadable end has long passed.
    DateTime end;
    const int seconds = DateTimeUtils::TryParseExactFormat(stored, end) ? (end - DateTime::Now()).WholeSeconds() : 0;
    // An end in the past gives a negative count and lands here too, like an unreadable one with
    // its 0.
    if (seconds < 1) {
        HeartController::DeleteKeyCountInfinity();
    } else {
        HeartController::OnCountTimeHeart(txtTime, seconds);
    }
}

void UIInfinityHeart::CloseWithHeartShop() {
    // IsActivePopup must be asked before DestroyUIPopup, while the shop can still be found open.
    const Ref<PopupManager> popups = PopupManager::Instance();
    // A destroyed window does not take its top-bar state with it.
    if (popups->IsActivePopup(UIConstants::UIBuyHeart)) UITopbarManager::Instance()->UpdateTopBarState();
    popups->DestroyUIPopup(UIConstants::UIBuyHeart);
    OnClickBtnClose();
}
