#pragma once

#include "ui/popups/ui_pop_windows.h"

// The window after the shop that offers the shop's gift for a video.
class WatchAdShopController : public UIPopWindows {
    COMPONENT(WatchAdShopController, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void InitBtnEvents() override;

    Ref<Text> txtNumber;
    Ref<Button> btnWatch;
    Ref<Node> objRoute;
    Ref<Image> btnWatchImg;
    Ref<Image> btnWatchIconImg;
    Sprite watchAdsSprite_Active, watchAdsSprite_Inactive;
    Sprite watchAdsIconSprite_Active, watchAdsIconSprite_Inactive;
    Color watchAdsTextOutline_Active{1, 1, 1, 1}, watchAdsTextOutline_Inactive{1, 1, 1, 1};
    // The labels under the watch button, gathered as the window is first set up.
    std::vector<Ref<Text>> outlinesText;

protected:
    void FixedUpdate() override;

private:
    void OnClickWatch();
    void SetAvailableLook(bool available);
    void PopTopBar();

    bool topBarPushed_ = false;
    bool closing_ = false;
};

// The map's own form of the same window; nothing opens it.
class WatchAdController : public UIPopWindows {
    COMPONENT(WatchAdController, UIPopWindows);

    void OnShow() override;
    void InitBtnEvents() override;

    Ref<Text> txtNumber;
    Ref<Button> btnWatch;

private:
    void OnClickWatch();
};

// Switches a watch button between its ready and its waiting look.
class UIAdsButton : public Component {
    COMPONENT(UIAdsButton, Component);

    void SetAvailable(bool available);

    Ref<Image> btnWatchImg;
    Sprite watchAdsSprite_Active, watchAdsSprite_Inactive;
    Color watchAdsTextOutline_Active{1, 1, 1, 1}, watchAdsTextOutline_Inactive{1, 1, 1, 1};
    // Gathered from the button's labels on first use.
    std::vector<Ref<Text>> outlinesText;
};
