#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// The map button of the watch-a-video gift.
class BtnWatchAd : public Component {
    COMPONENT(BtnWatchAd, Component);

    // Chooses between the animated icon and the still one; the button itself stays.
    void SetActive(bool active);
    void SetState(TimeSpan wait, bool canWatch);

    std::string adPlace = "WatchAdsMap";
    Ref<Button> btnWatchAd;
    bool canWatchAds = false;
    Ref<Node> imgAnimated;
    Ref<Node> imgStatic;
    bool forceHideBtn = false;

protected:
    void Start() override;

private:
    void OnClickBtnWatchAd();
    void OnVideoFinished(bool success);
    void OnCanShow(bool canShow);

    Tween wobble_;
    bool wobbling_ = false;
};
