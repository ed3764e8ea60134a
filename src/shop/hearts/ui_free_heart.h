#pragma once

#include "ui/popups/ui_pop_windows.h"

// The free ways to a heart: a rewarded video, asking the team, or connecting an account.
class UIFreeHeart : public UIPopWindows {
    COMPONENT(UIFreeHeart, UIPopWindows);

    static constexpr const char* adPlace = "HeartRecovery";

    // Shows the buttons that fit the player's account and team.
    void SetData();
    void OnClickButtonWatch();
    void OnClickBtnSocial();
    void OnClickBtnConnect();
    void OnVideoFinished(bool watchedToTheEnd);

    Ref<Button> btnWatchAds, btnAskHeart, btnConnect;
    Ref<Text> txtAskHeart, txtContent;
    Ref<Image> btnWatchImg, btnWatchIconImg;
    Sprite watchAdsSprite_Active, watchAdsSprite_Inactive;
    Sprite watchAdsIconSprite_Active, watchAdsIconSprite_Inactive;
    Color watchAdsTextOutline_Active, watchAdsTextOutline_Inactive;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void EnableWatchButton();

    std::vector<Ref<Text>> outlinesText;
};
