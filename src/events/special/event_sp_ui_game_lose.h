#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class HeartAnimation;

namespace EventSP {

// The end of a lost special event level: the goal reached against its target, the failed condition, half the coins
// and the lost heart, with Retry and Cancel.
class UIGameLose : public UIPopWindows {
    COMPONENT(UIGameLose, UIPopWindows);

    void OnShow() override;
    void OnClickBtnRetry();
    void OnClickBtnCancel();
    void OnClickBtnClose() override { OnClickBtnCancel(); }
    void OnClickBtnOutSide() override {}

    Ref<LinearLayout> gridLayoutGroup;
    Ref<Node> normalRoot, hardRoot, superHardRoot;
    Ref<Text> txtHardLevel, txtSuperHardLevel;
    Ref<HeartAnimation> heartAnimation;
    Ref<Text> txtCoinEarn, txtLevel, txtGoal;
    Ref<Image> imgCoinReward, imgTypeLevel;
    Ref<Button> btnRetry, btnCancel;
    Ref<Node> character;
    Sprite iconDone, iconError;
    Ref<Node> iconTrash, iconBurn, iconCusLeave;
    Ref<Image> iconDoneBurn, iconDoneCus, iconDoneTrash, iconDoneGoal;

    int level = 0;
    int idRes = 0;
    int tier = 0;
    // What the coin count ends on: half the level's coins, rounded up.
    int coinShown = 0;

protected:
    void OnEnable() override;

private:
    void ShowGoalAndConditions();
    void TrackLose(int point, int targetType, int targetValue);
};

}  // namespace EventSP
