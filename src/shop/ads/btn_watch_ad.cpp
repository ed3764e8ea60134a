/*
 * Drives the map's video button from the click to the gift. With canWatchAds set, a click stills
 * the icon and hands two callbacks to IronSourceController: OnCanShow hears whether the video can
 * come, and OnVideoFinished how it ended. forceHideBtn keeps the icon still while no next video is
 * ready, until ADS_LOAD clears it. Without canWatchAds the click leads to a countdown or a notice.
 */
#include "shop/ads/btn_watch_ad.h"

#include "data/rules/game_utils.h"
#include "foundation/events/notification_center.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/ads/watch_ad_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/widgets/ui_coundown_time.h"

namespace {

constexpr float kWobbleDegrees = 12;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kRestSeconds = 1.4f;

void ShowNoVideoNotice() {
    if (GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice({}, false, "no_ads_available", "no_available_ads");
    } else {
        UIUtils::NoInternetNotice({}, false, "no_internet_connection", "please_check_internet");
    }
}

}  // namespace

COMPONENT_FIELDS(BtnWatchAd, adPlace, Optional(btnWatchAd), Optional(imgAnimated), Optional(imgStatic));

void BtnWatchAd::Start() {
    if (!btnWatchAd) btnWatchAd = node().GetComponent<Button>();
    if (!imgAnimated) imgAnimated = node().FindDeep("imgIcon");
    if (btnWatchAd) btnWatchAd->onClick.Add(this, &BtnWatchAd::OnClickBtnWatchAd);
    // Only the flag changes here; the icon rocks again at the next SetActive(true).
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::ADS_LOAD,
                                                     [this] { forceHideBtn = false; });
}

// The ready icon rocks like a little television asking to be watched; the waiting one stands still.
void BtnWatchAd::SetActive(bool active) {
    const bool animated = active && !forceHideBtn;
    if (imgStatic) imgStatic->SetActive(!animated);
    if (!imgAnimated) return;
    // With no still icon to take its place, the animated one stays visible and is only dimmed and
    // stopped.
    if (imgStatic) imgAnimated->SetActive(animated);
    // A repeated call with the same outcome must not start the tween again from its delay.
    if (animated == wobbling_) return;
    wobbling_ = animated;
    wobble_.Kill();
    // A tween killed halfway can leave the icon tilted.
    imgAnimated->SetLocalRotation(0);
    if (const Ref<Image> icon = imgAnimated->GetComponent<Image>()) icon->SetAlpha(animated ? 1.0f : 0.7f);
    if (animated) {
        wobble_ = Tween::PunchRotation(imgAnimated, kWobbleDegrees, kWobbleSeconds, 6)
                      .SetDelay(kRestSeconds)
                      .SetLoops(-1)
                      .SetTarget(this);
    }
}

void BtnWatchAd::SetState(TimeSpan, bool canWatch) {
    canWatchAds = canWatch;
}

void BtnWatchAd::OnClickBtnWatchAd() {
    if (canWatchAds) {
        SetActive(false);
        IronSourceController::Instance()->ShowRewardedVideo2(adPlace, Bind(&BtnWatchAd::OnVideoFinished),
                                                             Bind(&BtnWatchAd::OnCanShow));
        return;
    }
    if (WatchAdManager::IsLimitAds()) {
        if (const auto countdown = PopupManager::Open<UICoundownTime>(UIConstants::UICountdownTime)) {
            // The countdown runs to the next midnight: at 15:00 it shows nine hours.
            countdown->Init("no_ads_available", "time_left_to_watch_ads", DateTime::Now().Date().AddDays(1));
        }
        return;
    }
    ShowNoVideoNotice();
}

void BtnWatchAd::OnVideoFinished(bool success) {
    // The video just used is gone; the icon waits for the next one to load.
    forceHideBtn = !IronSourceController::Instance()->IsRewardVideoAvailable(adPlace);
    // SetActive reads forceHideBtn, so the flag has to be settled first.
    SetActive(true);
    // One video can report twice, first false when its reward is late and then true, so the gift
    // hangs on the true call alone.
    if (success)
        WatchAdManager::PaySuccess(WatchAdManager::Gift::Map, {}, [] { DailyQuestManager::CheckAutoPopupAlert(); });
}

void BtnWatchAd::OnCanShow(bool canShow) {
    // A true can still be followed by a false if the show itself fails.
    if (canShow) return;
    forceHideBtn = false;
    SetActive(true);
    ShowNoVideoNotice();
}
