#pragma once

#include "ui/popups/ui_pop_windows.h"

// Says where the teams open, while they are still locked.
class UISocialUnlock : public UIPopWindows {
    COMPONENT(UISocialUnlock, UIPopWindows);

    Ref<Text> txtContent;
    Ref<Node> txtFreeCoin;
    Ref<Node> txtFreeCoinSpain;

protected:
    void OnEnable() override;
};
