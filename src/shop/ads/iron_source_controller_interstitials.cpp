/*
 * Decides whether the player may see an interstitial at a place, shows it and reports the result
 * to the caller. A request passes the place rules, the cap and the readiness check; then its
 * callback is parked in onInterstitialFinished and the advert goes up after an indicator. The
 * network's events take over from there: opening mutes the sound, and closing or a failed show
 * unmutes it and hands the parked callback its answer. Closing also raises the saved counters and
 * asks for the next advert.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "platform/adverts.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"

namespace {

using platform::AdKind;

constexpr float kInterstitialIndicatorSeconds = 1;
constexpr char kIndicatorSuffix[] = "Ads";

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

platform::Adverts& Network() {
    return platform::Adverts::Get();
}

}  // namespace

bool IronSourceController::CheckShowInterstitialByAdsPlace2(const std::string& place) {
    const TableGlobal& global = Global();
    if (global.enable_inter_ads == 0) return false;
    if (GameUtils::IsDisableInterstitial()) return false;
    const TableGlobal::Gate* entry = global.list_inter_show_place.Find(place);
    // A place with no entry, or with an empty one, follows the table's default, and only the value
    // 1 lets it show.
    if (!entry || !*entry) return global.default_inter_show_place == 1;
    const LevelConfigure& gate = **entry;
    const bool afterLevel = place == "GameLose" || place == "GameWin";
    if (afterLevel && DynamicOfferNonPurchaser::IsAvailableForShow()) return false;
    // A loss opens the place by levels reached or by a saved flag. With RestID 2 and NumLevel 5, a
    // player whose level count there is 4 still passes when lose_2_5 is 1.
    if (place == "GameLose") {
        return DataManager::GetRestaurantLevels(gate.RestID) >= gate.NumLevel ||
               Common().GetInt(Format("lose_{}_{}", gate.RestID, gate.NumLevel), 0) == 1;
    }
    return GameUtils::IsFeatureUnlocked(gate);
}

void IronSourceController::ShowInterstitial(const std::string& place, const Callback<bool>& onSucess) {
    // A second request while one shows would take the first caller's callback away, and a chain waiting on it stalls.
    if (isShowingInterstitial) return onSucess(false);
    if (!CheckShowInterstitialByAdsPlace2(place)) {
        Log::Error("ShowInterstitial " + place + " return");
        return onSucess(false);
    }
    if (IsInterstitialPlacementCapped(place)) return onSucess(false);
    currentInterstitialAdPlace = place;
    // With nothing ready the caller hears false at once, and the load requested here can only
    // serve a later request.
    if (!IsInterstitialAvailable()) {
        isShowingInterstitial = false;
        DoPreloadInterstitial();
        onSucess(false);
        Log::Error("ShowInterstitial No Ads " + place);
        return;
    }
    onInterstitialFinished = onSucess;
    // Raised before the indicator starts, so a request made during that second is already refused.
    // The callback is stored first because the close or failure event collects it from the member.
    isShowingInterstitial = true;
    ShowAfterIndicator(AdKind::Interstitial, place, kInterstitialIndicatorSeconds, false, kIndicatorSuffix);
    if (Global().enable_inter_tracking_group_event == 1) {
        GameAnalyticManager::TrackEvent("WATCH_ADS_EVENT",
                                        Json{{"location", "ShowInterstitialSuccess"}, {"detail", place}});
    }
}

// Asks the network itself; the isInterstitialAvailable field plays no part in the answer.
bool IronSourceController::IsInterstitialAvailable() {
    return Network().IsReady(AdKind::Interstitial);
}

bool IronSourceController::IsInterstitialPlacementCapped(const std::string& place) {
    const bool capped = Network().IsCapped(AdKind::Interstitial, place);
    Log::Error("IsInterstitialPlacementCapped " + place + " " + (capped ? "True" : "False"));
    return capped;
}

void IronSourceController::DoPreloadInterstitial() {
    // The flag keeps a second Load from going out while one is pending.
    if (isLoadingInterstitial) return;
    if (!Network().IsReady(AdKind::Interstitial)) {
        isLoadingInterstitial = true;
        Network().Load(AdKind::Interstitial);
    } else {
        isLoadingInterstitial = false;
    }
}

Routine IronSourceController::RetryPreloadInterstitial() {
    constexpr int kSteps = static_cast<int>(std::size(TIME_TO_RETRY_PRELOAD));
    // The wait grows with each try and stays at the last step: 1 second at count 0, 3 at count 1,
    // and 30 from count 6 on. The count returns to 0 when an advert is found ready after the wait.
    const int wait = TIME_TO_RETRY_PRELOAD[std::min(retryPreloadInterstitialTimes, kSteps - 1)];
    ++retryPreloadInterstitialTimes;
    co_await WaitRealSeconds(static_cast<float>(wait));
    if (Network().IsReady(AdKind::Interstitial)) {
        retryPreloadInterstitialTimes = 0;
        isLoadingInterstitial = false;
    } else {
        DoPreloadInterstitial();
    }
}

void IronSourceController::OnOpened(AdKind kind) {
    if (kind != AdKind::Interstitial) return;
    MuteSoundWhenShowAds();
    isShowingInterstitial = true;
    TrackingInterstitialEvent("ShowInterstitialSuccess", {{"location", currentInterstitialAdPlace}});
}

void IronSourceController::OnInterstitialShowFailed(int code) {
    UnMuteSoundWhenCloseAds();
    std::exchange(onInterstitialFinished, {})(false);
    isShowingInterstitial = false;
    TrackingInterstitialEvent("ShowInterstitialFail",
                              {{"location", currentInterstitialAdPlace}, {"detail", std::to_string(code)}});
}

void IronSourceController::OnInterstitialClosed() {
    Common().SetInt("interstitial_show", Common().GetInt("interstitial_show", 0) + 1);
    Common().SetInt(KeyCountShowForAd, Common().GetInt(KeyCountShowForAd, 0) + 1);
    Common().SetInt("showed_inter", 1);
    UnMuteSoundWhenCloseAds();
    // The callback is taken out here but called last. By then the showing flag is down, so it may
    // ask for another interstitial, and the callback stored for that one is not lost.
    const Callback<bool> finished = std::exchange(onInterstitialFinished, {});
    isInterstitialAvailable = false;
    isShowingInterstitial = false;
    DoPreloadInterstitial();
    finished(true);
}

bool IronSourceController::IsInterstititalShowed() {
    return Common().GetInt("showed_inter", 0) == 1;
}

int IronSourceController::GetInterstitialShowCount() {
    return Common().GetInt("interstitial_show", 0);
}

int IronSourceController::GetInterstitialShowCountNoad() {
    return Common().GetInt(KeyCountShowForAd, 0);
}

void IronSourceController::ResetInterstitialShowCountNoad() {
    if (Common().GetInt("Key_ShowNoAd", 0) == 1) Common().SetInt(KeyCountShowForAd, 0);
}

void IronSourceController::TrackingInterstitialEvent(
    const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (Global().enable_inter_tracking == 0) return;
    Json values = Json::MakeObject();
    for (const auto& [name, value] : parameters) values[name] = value;
    GameAnalyticManager::TrackEvent(eventName, values);
}
