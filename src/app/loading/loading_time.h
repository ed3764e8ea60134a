#pragma once

#include "engine/engine.h"
#include "ui/popups/loading_params.h"
#include "ui/popups/ui_pop_windows.h"

// The short waiting indicator: a radial icon over the dimmed screen that closes by itself after its time.
class LoadingTime : public UIPopWindows {
    COMPONENT(LoadingTime, UIPopWindows);

    // A zero position leaves the icon where it is.
    void OnLoading(float timeLoad, Action onLoadingComplete, Vec3 worldPosition = {});
    void HideAnimation();

    void Release() override;
    void OnClickBtnOutSide() override;
    void OnShowAnimation() override;

    Ref<Image> iconLoading;
    Tween _tween;
    bool enableClickClosed = false;

protected:
    void OnDestroy() override;

private:
    bool HidesMapButtons() const;
};
