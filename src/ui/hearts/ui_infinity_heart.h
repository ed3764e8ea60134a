#pragma once

#include "ui/popups/ui_pop_windows.h"

// Counts down a spell of unlimited hearts. Both of its buttons close it together with UIBuyHeart.
class UIInfinityHeart : public UIPopWindows {
    COMPONENT(UIInfinityHeart, UIPopWindows);

    Ref<Button> btnOk, btnQuit;
    Ref<Text> txtTime;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowCountdown();
    void CloseWithHeartShop();
};
