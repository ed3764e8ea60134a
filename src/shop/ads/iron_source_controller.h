#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

namespace platform {
enum class AdKind;
struct AdImpression;
}  // namespace platform

// The gateway to rewarded videos, interstitials and the network's offer wall. It grants nothing: a caller pays its
// reward in its own finish callback.
class IronSourceController : public SingletonPersistent<IronSourceController> {
    COMPONENT(IronSourceController, SingletonPersistent<IronSourceController>);

    // Makes the manager if no scene has.
    static Ref<IronSourceController> Instance();

    // Starts the network once; later calls do nothing.
    void DoInit();
    void UpdateSegment();

    // Rewarded videos. `canShow` says whether a video is on its way: with false `onFinish` never comes, and with true
    // it comes once, with true, when the video has both paid and closed. A video closed without its reward reports
    // false a moment after the close, and still true should the reward come later. A video that fails to show reports
    // `canShow` false, late, so that callers that locked a button release it.
    void ShowRewardedVideo(const std::string& placement, const Callback<bool>& onFinish,
                           const Callback<bool>& canShow = {});
    // The same, after a one-time warning on devices with little memory.
    void ShowRewardedVideo2(const std::string& placement, const Callback<bool>& onFinish,
                            const Callback<bool>& canShow = {});
    bool IsRewardVideoAvailable(const std::string& placement);
    bool IsRewardVideoAvailable();
    bool IsRewardedVideoPlacementCapped(const std::string& placement);
    void DoPreloadVideo(const Callback<bool>& onLoaded = {});
    // Whether the win screen may offer one more double-coin video today.
    bool IsShowDoubleCoinV2();
    void SetOnCloseAdAction(const Action& action);
    void MuteSoundWhenShowAds();
    void UnMuteSoundWhenCloseAds();
    static bool IsEnableWarningPopup();
    bool HasListAdUnit() const;
    bool IsDemandVideoAvailable();

    // Interstitials. Always reports, with false when nothing was shown; a request while one is showing is refused.
    void ShowInterstitial(const std::string& place, const Callback<bool>& onSucess = {});
    // Whether this player may see an interstitial at this place.
    static bool CheckShowInterstitialByAdsPlace2(const std::string& place);
    bool IsInterstitialAvailable();
    bool IsInterstitialPlacementCapped(const std::string& place);
    void DoPreloadInterstitial();
    static bool IsInterstititalShowed();
    static int GetInterstitialShowCount();
    static int GetInterstitialShowCountNoad();
    static void ResetInterstitialShowCountNoad();
    static void TrackingInterstitialEvent(const std::string& eventName,
                                          const std::vector<std::pair<std::string, std::string>>& parameters);

    // The network's offer wall, whose credits wait in the offer-wall counter.
    void ShowOfferWall();
    bool IsOfferwallAvailable();
    void SetOfferWallCallBack(const Action& onClosed);

    static constexpr int TIME_TO_RETRY_PRELOAD[] = {1, 3, 5, 10, 15, 20, 30};
    static constexpr const char* KeyCountShowForAd = "interstitial_showNoad1";

    Callback<bool> onVideoFinished;
    Callback<bool> onVideoLoaded;
    Action onClosedAdAction;
    std::vector<std::string> listVideoAdUnits;
    bool isRewardedVideoAvailable = false;
    bool isLoadingRewardVideo = false;
    bool isInit = false;
    bool onRewardEventCalled = false;
    bool onAdCloseEventCalled = false;

    Callback<bool> onInterstitialFinished;
    std::string currentInterstitialAdPlace;
    int retryPreloadInterstitialTimes = 0;
    bool isInterstitialAvailable = false;
    bool isLoadingInterstitial = false;
    bool isShowingInterstitial = false;

    int offerWallAddedCredits = 0;
    Action onOfferWallOnClosedEvent;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnReady(platform::AdKind kind);
    void OnLoadFailed(platform::AdKind kind);
    void OnOpened(platform::AdKind kind);
    void OnRewarded(platform::AdKind kind);
    void OnClosed(platform::AdKind kind);
    void OnShowFailed(platform::AdKind kind, int code);
    void OnInterstitialClosed();
    void OnInterstitialShowFailed(int code);
    void OnImpressionDataReadyEvent(const std::vector<platform::AdImpression>& impressions);
    void OnOfferWallCredited(const std::vector<std::pair<std::string, std::string>>& values);
    void OnOfferWallClosed();
    void FinishVideoIfBoth();
    void ShowAfterIndicator(platform::AdKind kind, const std::string& placement, float seconds, bool hideMapButtons,
                            const std::string& suffix);
    Routine RetryPreloadInterstitial();
    Routine ReleaseUnpaidVideo(int show);

    Callback<bool> canShowPending_;
    int showTicket_ = 0;
    int pendingShow_ = 0;
    // Counts the rewarded videos shown, so that a late word about one never reaches the caller of the next.
    int videoShow_ = 0;
    int releasedShow_ = 0;
};

// The network's interstitials and its other units need nothing of their own: the gateway drives them.
class AdmobController : public SingletonPersistent<AdmobController> {
    COMPONENT(AdmobController, SingletonPersistent<AdmobController>);
};
class IronSourceInterstitialController : public SingletonPersistent<IronSourceInterstitialController> {
    COMPONENT(IronSourceInterstitialController, SingletonPersistent<IronSourceInterstitialController>);
};
