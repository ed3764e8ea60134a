#pragma once

#include "data/rewards/game_rewards.h"
#include "ui/popups/ui_pop_windows.h"

class ChestAnimation;
class UIProgressBar;
namespace EventCT {
class MsgRewardInfor;
}

// Tells how many keys the open stage's chest still needs, and what is in it.
class UIRequireKeyLevel : public UIPopWindows, public PressHandler {
    COMPONENT(UIRequireKeyLevel, UIPopWindows);

    using Base::Init;
    void Init(const GameRewards& reward);
    void OnShow() override;
    void InitBtnEvents() override;
    void OnPointerDown(const Pointer&) override { HidePreviewGift(); }

    void OnClickBtnChest();
    void OnClickBtnFind();
    void OnPreviewCheft(const std::vector<GameRewardItem>& rewards);
    void HidePreviewGift();

    int key_require = 1;
    int current_key = 0;
    int restId = -1;
    // Where the reward bubble was last shown; zero while it is hidden.
    Vec2 currentMsgRewardInfoPos;

    Ref<UIProgressBar> progressBar;
    Ref<Button> btnChest, btnFind;
    Ref<Text> txtNumKey;
    // The key count's outline and shadow, which take the colours below.
    Ref<Text> outTxtProgress, shawTxtProgress;
    // The key count's edge over the empty half of the bar, and over the filled one.
    Color colorProgressDefault, colorProgressFocus;
    std::vector<Ref<ChestAnimation>> lstChestAnim;
    Ref<EventCT::MsgRewardInfor> msgRewardInfo;

protected:
    virtual int KeysRequired() const;
    // Only the stage's window colours its count by the share of keys.
    virtual bool ColoursProgress() const { return true; }

private:
    void SetEvent();
    void SetTextKey();
    void SetProcessBar();
    void SetChestAnim();
    void PointTailAtLid();

    GameRewards currentReward;
};

// The same for the last chest, whose keys unlock the next restaurant.
class UIRequireKeyRestaurant : public UIRequireKeyLevel {
    COMPONENT(UIRequireKeyRestaurant, UIRequireKeyLevel);

    void OnShow() override;

    // The restaurant's last level, whose stage the keys complete.
    int max_level = 1;

protected:
    int KeysRequired() const override;
    bool ColoursProgress() const override { return false; }
};
