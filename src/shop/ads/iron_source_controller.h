#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The gateway to rewarded videos and interstitials.
class IronSourceController : public SingletonPersistent<IronSourceController> {
    COMPONENT(IronSourceController, SingletonPersistent<IronSourceController>);

    // Makes the manager if no scene has.
    static Ref<IronSourceController> Instance();

    void DoInit();
    void UpdateSegment();
    bool IsRewardVideoAvailable(const std::string& placement);
    // `canShow` says whether a video is on its way; only then does `onFinish` follow, with whether it paid out.
    void ShowRewardedVideo(const std::string& placement, const Callback<bool>& onFinish,
                           const Callback<bool>& canShow = {});
    // The same, after a one-time warning on devices with little memory.
    void ShowRewardedVideo2(const std::string& placement, const Callback<bool>& onFinish,
                            const Callback<bool>& canShow = {});
    bool IsShowDoubleCoinV2();
    // Always reports, with false when nothing was shown.
    void ShowInterstitial(const std::string& place, const Callback<bool>& onSucess = {});

    static int GetInterstitialShowCountNoad();
    static void ResetInterstitialShowCountNoad();

    bool isShowingInterstitial = false;
};
