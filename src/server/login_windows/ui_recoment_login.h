#pragma once

#include "ui/popups/ui_pop_windows.h"

struct APIResultBase;

// Offers a reward for linking the game to the social network.
class UIRecomentLogin : public UIPopWindows {
    COMPONENT(UIRecomentLogin, UIPopWindows);

    // The window then closes as the login starts, instead of waiting for its result.
    void SetHideWhenClickBtn() { hideWhenClickBtn = true; }

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<Image> imgCoin;
    Ref<Image> imgBoost;
    Ref<Button> btnFacebook;
    Ref<Button> btnGoogle;
    Ref<Text> txtNumCoin;
    Ref<Text> txtNumHappyHour;
    bool hideWhenClickBtn = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnClickBtnFacebook();
    void OnLoginSucess(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void CloseIfOpen();
};
