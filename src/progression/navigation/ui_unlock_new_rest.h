#pragma once

#include "data/rewards/game_rewards.h"
#include "ui/popups/ui_pop_windows.h"

class RewardItem;

// Welcomes the player to a restaurant that has just opened. "OK" stores its opening reward, together with whatever
// `okCallBack` marks, and flies it to the top bar, which shows it when the last item lands.
class UIUnlockNewRest : public UIPopWindows {
    COMPONENT(UIUnlockNewRest, UIPopWindows);

    void Init(int restId, const GameRewards& reward, Action onOk, Action onClaimed);
    using Base::Init;
    void OnShow() override;
    void OnClickBtnOk();
    void OnClickBtnClose() override;
    // The window stays until its reward has flown.
    void OnClickBtnOutSide() override {}

    int restId = 1;
    GameRewards currentReward;
    Action okCallBack;
    std::vector<Ref<RewardItem>> listRewardItem;
    std::vector<Ref<RewardItem>> listRewardItemForFly;
    bool isClaimed = false;

    Ref<Text> txtContent;
    Ref<Image> imgRest, imgBuilding;
    Ref<ScrollView> scrollRect;
    Ref<Node> rewardRoot, itemLayout, itemRoot;
    Ref<RewardItem> rewardItemTemplate, rewardItemForFly, flyItemReward;
    Ref<Button> btnOk;
    Ref<Animator> titleAnim;

protected:
    void Start() override;

private:
    void AddRewardCell(const GameRewardItem& item, int index);
    void ShowTakeOffCells();
    void PlayAnimFlyAllItem();
    Routine FlyAll();
    void OnAllLanded();
    void LoadPicture();

    bool closed_ = false;
};
