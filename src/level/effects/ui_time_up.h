#pragma once

#include "ui/popups/ui_pop_windows.h"

class UITimeUpFx;

// The "time's up" banner as a window, which closes by itself.
class UITimeUp : public UIPopWindows {
    COMPONENT(UITimeUp, UIPopWindows);

    float FadeBlur() const override { return 0.55f; }
    void OnShow() override;
    void OnClickBtnOutSide() override {}
    void OnFadeBlurShow() override {}
    void PlayAnimText();

    // Runs just before the window closes.
    Action customCallBack;

private:
    Ref<UITimeUpFx> words;
};
