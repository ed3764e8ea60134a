#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The top bar around the goal: its icons, the level clock and its backgrounds. Positions are in the world.
class SupportUIGameplay : public Singleton<SupportUIGameplay> {
    COMPONENT(SupportUIGameplay, Singleton<SupportUIGameplay>);

    void SetUpTopbar(bool isCountDown, int numCondition);
    void SetCountDownTimer(int timeRemain) { SetTimeText(timeRemain); }
    void SetTimeText(int time);
    void SetBackgroundColor(bool isRed);

    // The icons are away while the goal banner shows, which then flies them in.
    void HideAllIcon();
    void ShowAllIcon();
    void ShowShadowCoinDebugMode();

    Vec2 GetPosGoal() const { return iconGoal->node().Position(); }
    Vec2 GetPosIconCus() const { return iconCus->Position(); }
    Vec2 GetPosIconTime() const { return iconTime->Position(); }
    Vec2 GetPosCusLeave() const { return listCondition[0]->Position(); }
    Vec2 GetPosBurn() const { return listCondition[1]->Position(); }
    Vec2 GetPosTrash() const { return listCondition[2]->Position(); }
    Vec2 GetPosTrash2() const { return GetPosTrash(); }
    Vec2 GetFocusGoalProgres() const { return focusGoalProgress->Position(); }
    Vec2 GetFocusIconGoal() const { return focusGoalIcon->Position(); }
    const std::vector<Ref<Image>>& GetListProgressBar() const { return listBg; }

    Ref<Image> iconGoal;
    Ref<Node> iconCus, iconTime, focusGoalIcon, focusGoalProgress, shadowCoinGo, groupCus, groupTimer, tranBgRoot;
    Ref<Text> txtTimer;
    // No customer leaves, no burnt food, no trash.
    std::vector<Ref<Node>> listCondition;
    // By the number of conditions that the level has.
    std::vector<Ref<Image>> listBg;
    Sprite backgroundSprite, backgroundSprite_Red;
    int timeTotal = 0;

private:
    void ScaleIcons(float scale);
    void ShowCoinShadow();
};
