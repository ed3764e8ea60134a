#pragma once

#include "ui/popups/ui_pop_windows.h"

// What the player would lose with the account, and a wait before they may go on.
class UIDeleteProgress : public UIPopWindows {
    COMPONENT(UIDeleteProgress, UIPopWindows);

    static constexpr float kDelaySeconds = 1;
    static constexpr int kWaitSeconds = 10;

    void OnShow() override;

    Ref<Text> txtRestName, txtLevel, txtCoin, txtGem, txtConfirmDis;
    Ref<Image> imgCoin;
    Ref<Button> btnConfirm, btnConfirmDis, btnCancel;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartCountdown();

    Tween delay_;
    Tween countdown_;
};
