/*
 * Stands between the game and the advert network: it starts the network, preloads adverts, shows
 * them on request and turns the network's reports into answers for the caller. DoInit comes first,
 * as it registers the handlers for those reports. A video counts as paid once both its reward and
 * its close are reported, in either order; FinishVideoIfBoth waits for the pair, and
 * ReleaseUnpaidVideo answers false when the reward stays away. Shows are numbered so that late
 * timers can tell whether they still belong to the current one. The caller's callbacks sit in
 * single slots, which serve one video at a time.
 */
#include "shop/ads/iron_source_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/device/device_helper.h"
#include "foundation/events/notification_center.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "foundation/utilities/float_utils.h"
#include "platform/adverts.h"
#include "platform/analytics.h"
#include "quests/achievements/achievement_manager.h"
#include "server/login/data_login_utils.h"
#include "shop/ads/tapjoy_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "upgrades/screen/ui_upgrade.h"

namespace {

using platform::AdKind;

constexpr float kVideoIndicatorSeconds = 0.5f;
constexpr float kIndicatorGraceSeconds = 0.5f;
// How long a reward may lag behind its video's close before the caller hears that nothing was paid.
constexpr float kRewardAfterCloseSeconds = 1;
// Our own name for the mediation layer in the impression events.
constexpr char kAdPlatform[] = "velmora_mediation";

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

platform::Adverts& Network() {
    return platform::Adverts::Get();
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// point to a temporary that is gone after the wait.
Routine AtEndOfFrame(Action action) {
    co_await EndOfFrame();
    action();
}

}  // namespace

COMPONENT_FIELDS(IronSourceController);
COMPONENT_FIELDS(AdmobController);
COMPONENT_FIELDS(IronSourceInterstitialController);

Ref<IronSourceController> IronSourceController::Instance() {
    return Base::IsInstanced() ? Base::Instance()
                               : Node::Create("IronSourceController")->AddComponent<IronSourceController>();
}

void IronSourceController::DoInit() {
    // The flag is set before the network starts, so a second DoInit neither registers the handlers
    // again nor repeats the preloads.
    if (isInit) return;
    isInit = true;
    const std::string appKey = Global().iron_source_android_app;
    listVideoAdUnits = Global().iron_source_android_instance;
    Network().Start(appKey, std::to_string(DataLoginUtils::SyncUserId()),
                    {
                        .onReady = Bind(&IronSourceController::OnReady),
                        .onLoadFailed = Bind(&IronSourceController::OnLoadFailed),
                        .onOpened = Bind(&IronSourceController::OnOpened),
                        .onRewarded = Bind(&IronSourceController::OnRewarded),
                        .onClosed = Bind(&IronSourceController::OnClosed),
                        .onShowFailed = Bind(&IronSourceController::OnShowFailed),
                        .onImpressions = Bind(&IronSourceController::OnImpressionDataReadyEvent),
                        .onOfferWallCredited = Bind(&IronSourceController::OnOfferWallCredited),
                        .onOfferWallClosed = Bind(&IronSourceController::OnOfferWallClosed),
                    });
    // The handlers are in place by now, so the answers to these requests have somewhere to go.
    Network().RequestOfferWallCredits();
    UpdateSegment();
    DoPreloadInterstitial();
    DoPreloadVideo();
}

void IronSourceController::OnDestroy() {
    // Reports that come after this go nowhere.
    if (isInit) Network().Start({}, {}, {});
    Base::OnDestroy();
}

void IronSourceController::OnApplicationPause(bool paused) {
    // The network's trouble with a pause is its own.
    try {
        Network().SetPaused(paused);
    } catch (const std::exception& error) {
        Log::Warning(Format("The advert network refused the pause: {}", error.what()));
    }
}

// The segment is a snapshot, so OnRewarded sends it again. Its highest_level belongs to the newest
// restaurant, not to all of them.
void IronSourceController::UpdateSegment() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    const int purchases = currency.BuyInAppCount();
    const int newest = DataManager::GetNewestResId();
    Network().SetSegment({
        .paying = purchases > 0,
        .purchaseTotal = static_cast<double>(purchases),
        .custom = {{"total_stars", std::to_string(currency.TotalStars())},
                   {"highest_rest", std::to_string(newest)},
                   {"highest_level", std::to_string(DataManager::GetRestaurantLevels(newest))},
                   {"money_spent", FloatUtils::GetExactFormat(currency.TotalMoneySpent())},
                   {"total_ads", std::to_string(currency.WatchAdsCount())}},
    });
}

bool IronSourceController::IsEnableWarningPopup() {
    return Global().enable_warning_watch_ads == 1;
}

void IronSourceController::ShowRewardedVideo2(const std::string& placement, const Callback<bool>& onFinish,
                                              const Callback<bool>& canShow) {
    // The warning comes once, and only with the setting on and a device low on memory; otherwise
    // the video is requested at once.
    if (!IsEnableWarningPopup() || !DeviceHelper::IsLowDeviceRam() || Common().GetInt("ads_warning", 0) != 0) {
        return ShowRewardedVideo(placement, onFinish, canShow);
    }
    // The other ways to close the box are hidden because the caller waits for an answer:
    // BtnWatchAd, for one, has already stilled its icon.
    UIUtils::ShowMsgBox({
        .title = "warning_ads_popup_title",
        .message = "warning_ads_popup_content",
        .yesText = "warning_ads_popup_button",
        .chooseYes = Bind([this, placement, onFinish, canShow] { ShowRewardedVideo(placement, onFinish, canShow); }),
        .hideCloseBtn = true,
        .hideOutSideBtn = true,
    });
    Common().SetInt("ads_warning", 1);
}

void IronSourceController::ShowRewardedVideo(const std::string& placement, const Callback<bool>& onFinish,
                                             const Callback<bool>& canShow) {
    // Marks left from an earlier video would let FinishVideoIfBoth complete this one too early.
    onRewardEventCalled = false;
    onAdCloseEventCalled = false;
    // With no video ready the caller hears false and its onFinish is not stored.
    if (!Network().IsReady(AdKind::Rewarded)) {
        canShow(false);
        DoPreloadVideo();
        Log::Error("ShowRewardedVideo No Ads : " + placement);
        return;
    }
    onVideoFinished = onFinish;
    canShowPending_ = canShow;
    // The new number makes a ReleaseUnpaidVideo timer of an earlier video give up.
    ++videoShow_;
    ShowAfterIndicator(AdKind::Rewarded, placement, kVideoIndicatorSeconds, true, {});
    MuteSoundWhenShowAds();
    // True means that the request was accepted. The video itself comes after the indicator, and
    // OnShowFailed can still send false through canShowPending_.
    canShow(true);
}

// The advert comes when the waiting indicator has run its time, as the indicator then gives the map its buttons back.
// Should the indicator be taken away early, the advert comes a moment later all the same, so that no caller waits on
// it for ever.
void IronSourceController::ShowAfterIndicator(AdKind kind, const std::string& placement, float seconds,
                                              bool hideMapButtons, const std::string& suffix) {
    const int ticket = ++showTicket_;
    const Action show = Bind([this, kind, placement, ticket] {
        // A later request's show is its own: an earlier ticket's fallback must leave it waiting.
        if (pendingShow_ != ticket) return;
        // Both the indicator and the fallback call this action. Clearing the ticket makes the
        // second call find 0 and return, so one request shows one advert.
        pendingShow_ = 0;
        Network().Show(kind, placement);
    });
    pendingShow_ = ticket;
    UIUtils::ShowLoadIndicator(seconds, show, {}, {}, hideMapButtons, suffix);
    // The wait and the action are parameters, not captures, because the lambda object is gone
    // after this statement while the coroutine runs on with its own copies. For a video the
    // fallback comes after 0.5 + 0.5 = 1 real second.
    StartRoutine([](float wait, Action then) -> Routine {
        co_await WaitRealSeconds(wait);
        then();
    }(seconds + kIndicatorGraceSeconds, show));
}

bool IronSourceController::IsRewardVideoAvailable(const std::string& placement) {
    return !IsRewardedVideoPlacementCapped(placement) && IsRewardVideoAvailable();
}

bool IronSourceController::IsRewardVideoAvailable() {
    return Network().IsReady(AdKind::Rewarded);
}

bool IronSourceController::IsRewardedVideoPlacementCapped(const std::string& placement) {
    return Network().IsCapped(AdKind::Rewarded, placement);
}

void IronSourceController::DoPreloadVideo(const Callback<bool>& onLoaded) {
    // While a load runs, a second call changes nothing, and the callback already stored stays in
    // place.
    if (isLoadingRewardVideo) return;
    onVideoLoaded = onLoaded;
    if (!Network().IsReady(AdKind::Rewarded)) {
        Network().Load(AdKind::Rewarded);
        isLoadingRewardVideo = true;
    } else {
        onLoaded(true);
    }
}

bool IronSourceController::IsShowDoubleCoinV2() {
    const int limit = Global().limit_watch_ads_game_win;
    // A limit of -1 means no limit. With a limit of 3, counts 0, 1 and 2 pass and 3 is refused. A
    // day that was never stored reads as today, so the count decides then too.
    if (limit == -1) return true;
    const std::string today = DateTimeUtils::ToShortDateStringExact(TimeUtils::GetStableServerTime());
    if (Common().GetString("RewardDoubleCoinDay", today) == today) {
        return Common().GetInt("RewardDoubleCoinCount", 0) < limit;
    }
    Common().SetString("RewardDoubleCoinDay", today);
    Common().SetInt("RewardDoubleCoinCount", 0);
    return true;
}

void IronSourceController::SetOnCloseAdAction(const Action& action) {
    onClosedAdAction = action;
}

void IronSourceController::MuteSoundWhenShowAds() {
    StartRoutine(AtEndOfFrame([] {
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PauseAllMusic();
    }));
}

// Runs after a reward, a close and a failed show, so a paid video comes through here twice. An
// upgrade screen that is open starts its own background sound once the music is back.
void IronSourceController::UnMuteSoundWhenCloseAds() {
    StartRoutine(AtEndOfFrame([] {
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->UnPauseAllMusic(false);
        if (const Ref<UIUpgrade> upgrade = UIUpgrade::Instance(); upgrade && upgrade->node().IsActiveInTree()) {
            upgrade->PlayBGSound();
        }
    }));
}

bool IronSourceController::HasListAdUnit() const {
    return !listVideoAdUnits.empty();
}

bool IronSourceController::IsDemandVideoAvailable() {
    if (!HasListAdUnit()) return false;
    return isRewardedVideoAvailable || Network().IsReady(AdKind::Rewarded);
}

void IronSourceController::OnReady(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        isLoadingInterstitial = false;
        // A good load ends the run of retries, so the count starts again from 0.
        retryPreloadInterstitialTimes = 0;
        isInterstitialAvailable = true;
        return;
    }
    isRewardedVideoAvailable = true;
    // The loading flag falls before onVideoLoaded runs, so that callback can ask for another load
    // without being turned away.
    isLoadingRewardVideo = false;
    onVideoLoaded(true);
    NotificationCenter::DefaultCenter()->PostNotification(NotificationCenterEvent::ADS_LOAD);
}

void IronSourceController::OnLoadFailed(AdKind kind) {
    if (kind == AdKind::Interstitial) {
        isLoadingInterstitial = false;
        StartRoutine(RetryPreloadInterstitial());
        return;
    }
    // A failed video load is retried by the next show, reward or close.
    isLoadingRewardVideo = false;
}

void IronSourceController::OnRewarded(AdKind kind) {
    if (kind != AdKind::Rewarded) return;
    onRewardEventCalled = true;
    UnMuteSoundWhenCloseAds();
    AchievementManager::WatchAdsEvent();
    DoPreloadVideo();
    UpdateSegment();
    FinishVideoIfBoth();
}

void IronSourceController::OnClosed(AdKind kind) {
    if (kind == AdKind::Interstitial) return OnInterstitialClosed();
    onAdCloseEventCalled = true;
    UnMuteSoundWhenCloseAds();
    DoPreloadVideo();
    // A closed video did come, so nothing later may tell its caller that it could not be shown.
    canShowPending_ = {};
    onClosedAdAction();
    FinishVideoIfBoth();
    // If the reward came first, FinishVideoIfBoth has just cleared both marks and no timer starts.
    // A close mark that still stands means that the reward is outstanding.
    if (onAdCloseEventCalled && !onRewardEventCalled) StartRoutine(ReleaseUnpaidVideo(videoShow_));
}

// A video closed before its reward would leave its caller's buttons locked for ever: once the reward has had its time
// to come, the caller hears false. A reward that still comes later completes the video all the same.
Routine IronSourceController::ReleaseUnpaidVideo(int show) {
    co_await WaitRealSeconds(kRewardAfterCloseSeconds);
    // Two closes of video 7 start two timers: the first sets releasedShow_ to 7, and the second
    // finds 7 there and stops. If video 8 has begun meanwhile, both stop at the first test.
    if (show != videoShow_ || std::exchange(releasedShow_, show) == show) co_return;
    if (onRewardEventCalled || !onAdCloseEventCalled) co_return;
    // A copy is called, so onVideoFinished still holds the callback that a late reward needs, and
    // the running callback survives if it starts another video.
    const Callback<bool> finished = onVideoFinished;
    finished(false);
}

void IronSourceController::FinishVideoIfBoth() {
    if (!onRewardEventCalled || !onAdCloseEventCalled) return;
    // The callback and the marks are cleared before the call, because the caller may start the
    // next video from it, and clearing afterwards would wipe that video's callback.
    const Callback<bool> finished = std::exchange(onVideoFinished, {});
    onRewardEventCalled = false;
    onAdCloseEventCalled = false;
    finished(true);
}

void IronSourceController::OnShowFailed(AdKind kind, int code) {
    if (kind == AdKind::Interstitial) return OnInterstitialShowFailed(code);
    // The video never came: the music plays again, and the caller hears that nothing is on its way.
    UnMuteSoundWhenCloseAds();
    // The caller gets its answer through canShow, so the finish callback is dropped and cannot
    // report this video as well.
    onVideoFinished = {};
    DoPreloadVideo();
    // The slot is emptied before the call, so a caller that asks again at once keeps its new
    // callback.
    std::exchange(canShowPending_, {})(false);
}

void IronSourceController::OnImpressionDataReadyEvent(const std::vector<platform::AdImpression>& impressions) {
    for (const platform::AdImpression& impression : impressions) {
        platform::Analytics::Get().LogEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                                              {"ad_source", impression.network},
                                                              {"ad_unit_name", impression.instance},
                                                              {"ad_format", impression.unit},
                                                              {"currency", std::string("USD")},
                                                              {"value", impression.revenue}});
    }
}

void IronSourceController::ShowOfferWall() {
    if (Network().IsOfferWallAvailable()) Network().ShowOfferWall();
}

bool IronSourceController::IsOfferwallAvailable() {
    return Network().IsOfferWallAvailable();
}

void IronSourceController::SetOfferWallCallBack(const Action& onClosed) {
    onOfferWallOnClosedEvent = onClosed;
}

void IronSourceController::OnOfferWallCredited(const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) {
        if (name != "credits") continue;
        // Only a whole number is a credit; anything else counts as none.
        const std::optional<int64_t> credits = Strings::TryParseLong(value);
        // The range is tested on the 64-bit number, before the cast to int. "250" gives 250 if
        // kMaxCredits allows it, while "-5", "abc" or a number above the cap gives 0.
        offerWallAddedCredits =
            credits && *credits > 0 && *credits <= TapjoyController::kMaxCredits ? static_cast<int>(*credits) : 0;
        IronSourceOfferWallManager::AddUnClaimCredit(offerWallAddedCredits);
        // The first "credits" entry ends the search, so a second one in the same report is not
        // added.
        return;
    }
}

void IronSourceController::OnOfferWallClosed() {
    onOfferWallOnClosedEvent();
}
