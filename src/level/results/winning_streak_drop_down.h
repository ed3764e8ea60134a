#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The sign with the streak's bonus that hangs from the top of the goal, win and lose windows. Its template is
// "Prefabs/UI/GamePlay/Results/WinningStreakDropDown".
class WinningStreakDropDown : public Singleton<WinningStreakDropDown> {
    COMPONENT(WinningStreakDropDown, Singleton<WinningStreakDropDown>);

    void ShowEffectWin();
    void ShowEffectLevelGoal();
    void ShowEffectLose();

    Ref<Node> root;
    Ref<Text> txtCoinBonus;
    Ref<Node> bubbleInfor;
    Ref<Button> btnInfor;

protected:
    void OnEnable() override;

private:
    Tween DropIn(int percent);
    void ToggleBubble();

    Tween tweenHide;
};
