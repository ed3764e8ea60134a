/*
 * Keeps the lives bar current and turns elapsed time into lives. Enabling it picks the infinite or
 * the normal view and starts one-second routines: one watches for a spell beginning or ending, one
 * counts the spell down, and one counts towards the next life. The lasting state is in the tour's
 * store, reached through Lives; timeCountDownHeart is a parsed copy of the stored start and must
 * be parsed again whenever that start is rewritten. Disabling stops the routines, and the time
 * missed is made up from the stored start.
 */
#include "world_tour/lives/ui_world_tour_heart.h"

#include "data/records/data_world_tour_progress.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "level/play/gameplay_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "world_tour/lives/world_tour_heart_controller.h"

using Lives = WorldTourHeartController;

COMPONENT_FIELDS(UIWorldTourHeart, txtHeart, txtHeartTimerSmall, txtCountInfinity, txtNumHeart, btnAddHeart,
                 groupHeartNormal, groupHeartInfinity);

namespace {

DataWorldTourProgress& Progress() {
    return *DataManager::GetDataModel().dataWorldTourProgress;
}

RoutineHandle EverySecond(Ref<Component> owner, Action action) {
    return MonoExtensions::InvokeRepeatingSafe(owner, std::move(action), WaitRealSeconds(0), WaitRealSeconds(1));
}

}  // namespace

void UIWorldTourHeart::Start() {
    btnAddHeart->onClick.Add(this, &UIWorldTourHeart::OpenBuyLives);
    // Lives changed elsewhere, such as in the purchase popup, reach the bar through this event.
    EventManager::onHeartChange.Add(this, &UIWorldTourHeart::ShowCount);
}

void UIWorldTourHeart::OnEnable() {
    OnSetDataUI();
}

void UIWorldTourHeart::OnDisable() {
    infinityCheck.Stop();
    refillCountdown.Stop();
    infinityCountdown.Stop();
}

void UIWorldTourHeart::OnSetDataUI() {
    CheckInfinity();
    ShowCount();
}

void UIWorldTourHeart::OnSetLayerTopbar(int order) {
    const Ref<Canvas> canvas = node().GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

bool UIWorldTourHeart::CanShowAdd() {
    return Lives::GetCurrentHeart() < 1 && !Lives::CheckHasTimeInfinity();
}

void UIWorldTourHeart::OpenBuyLives() {
    PopupManager::Open(UIConstants::UIBuyHeartWorldTour);
}

void UIWorldTourHeart::ShowCount() {
    const int lives = Lives::GetCurrentHeart();
    // A count below zero is shown as 0.
    txtNumHeart->SetText(lives < 1 ? "0" : std::to_string(lives));
    // The add button and the small timer appear together when no life and no spell is left;
    // otherwise the large timer text takes their place.
    const bool add = CanShowAdd();
    btnAddHeart->node().SetActive(add);
    txtHeartTimerSmall->node().SetActive(add);
    txtHeart->node().SetActive(!add);
}

void UIWorldTourHeart::CheckInfinity() {
    if (Lives::CheckHasTimeInfinity()) {
        groupHeartInfinity->SetActive(true);
        groupHeartNormal->SetActive(false);
        // OnSetDataUI can be called again while the bar is enabled, so a routine that already runs
        // is not started twice.
        if (!infinityCountdown.IsRunning()) infinityCountdown = EverySecond(this, [this] { CountInfinity(); });
    }
    if (!infinityCheck.IsRunning()) {
        infinityCheck = EverySecond(this, [this] {
            if (Lives::CheckHasTimeInfinity()) {
                groupHeartInfinity->SetActive(true);
                groupHeartNormal->SetActive(false);
            } else if (!groupHeartNormal->IsActiveSelf()) {
                // Reached only while the normal group is hidden, so the switch back happens once
                // and not at each tick.
                ShowNormal();
            }
        });
    }
    // The watch above does nothing while the normal group is already visible, as it may be on
    // enabling. This call makes sure that the refill countdown starts then too.
    if (!Lives::CheckHasTimeInfinity()) ShowNormal();
}

// Keeps ticking once the spell ends, so a later grant counts down again while the bar is shown.
void UIWorldTourHeart::CountInfinity() {
    if (Progress().GetString(Lives::KeyTimeInfinity).empty()) return;
    const int64_t left = Lives::GetTotalTimeRemainInfinity();
    // Either routine may notice the end first. If the watch did, the stored end is already empty,
    // this method has returned above, and the watch restores the normal view.
    if (left < 1) {
        Lives::DeleteKeyCountInfinity();
        return ShowNormal();
    }
    Lives::OnCountTimeHeart(txtCountInfinity, static_cast<int>(left));
}

void UIWorldTourHeart::ShowNormal() {
    groupHeartNormal->SetActive(true);
    groupHeartInfinity->SetActive(false);
    // A missing start is read as full lives, because SubHeart and SetNumHeart store one when they
    // take the count below the maximum.
    if (!Lives::CheckHasTimeHeart()) return ShowFull();
    DateTimeUtils::TryParseExactFormat(Lives::GetTimeHeart(), timeCountDownHeart);
    if (!refillCountdown.IsRunning()) refillCountdown = EverySecond(this, [this] { CountRefill(); });
}

// Lives that came due while the bar was away are all added at its first tick. An interval of 0 or less refills
// nothing.
void UIWorldTourHeart::CountRefill() {
    const int interval = Lives::RefillInterval();
    // The interval is also a divisor below, so zero must not get past this point.
    if (Lives::CheckMaxHeart() || interval <= 0) {
        if (Lives::CheckMaxHeart()) ShowFull();
        return;
    }
    const int64_t elapsed = static_cast<int64_t>((DateTime::Now() - timeCountDownHeart).TotalSeconds());
    totalTime = interval - elapsed;
    if (totalTime > 0) {
        const bool add = CanShowAdd();
        txtHeartTimerSmall->node().SetActive(add);
        btnAddHeart->node().SetActive(add);
        Lives::OnCountTimeHeart(txtHeart, static_cast<int>(totalTime));
        txtHeart->node().SetActive(!add);
        txtHeartTimerSmall->SetText(txtHeart->GetText());
        return;
    }
    // With an interval of 600 and a start 1500 seconds ago, totalTime is -900 and 1500 / 600 adds
    // 2 lives. AddHeart cuts the sum at the maximum.
    Lives::AddHeart(static_cast<int>(elapsed / interval));
    ShowCount();
    if (Lives::CheckMaxHeart()) return ShowFull();
    // SetTimeHeart keeps a start that exists, so the old one has to go first; otherwise the next
    // tick would count the same time again.
    Lives::DeleteKeyCountTime();
    Lives::SetTimeHeart();
    DateTimeUtils::TryParseExactFormat(Lives::GetTimeHeart(), timeCountDownHeart);
}

void UIWorldTourHeart::ShowFull() {
    I18nExtension::SetTextI18n(txtHeart, "Heart_Full");
    I18nExtension::SetTextI18n(txtHeartTimerSmall, "Heart_Full");
    // Time must not build up while the lives are full. With the start gone, the next lost life
    // begins a fresh interval.
    Lives::DeleteKeyCountTime();
    txtHeart->node().SetActive(true);
    btnAddHeart->node().SetActive(false);
    txtHeartTimerSmall->node().SetActive(false);
    refillCountdown.Stop();
}

void UIWorldTourHeart::OnClickButtonAddGem() {
    const Ref<UITopbarManager> topBar = UITopbarManager::Instance();
    // Only an existing top bar with touch switched off blocks the tap; without a top bar the store
    // opens.
    if (topBar && !topBar->canTouchTopBar) return;
    UIUtils::OpenStoreTab(Gameplay::GameplayManager::CurrentRestaurant, STORE_TYPE::BUNDLE);
}
