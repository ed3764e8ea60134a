#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "level/goal/goal_window.h"

// The goal window of the weekly event's endless level.
class LevelGoalEventController : public GoalWindow {
    COMPONENT(LevelGoalEventController, GoalWindow);

    // Empty while the window is not open.
    static Ref<LevelGoalEventController> Instance() { return instance; }

    // Play then restarts the level in place, and closing the window leaves it.
    void SetOpenByGameLose() { openByGameLose = true; }
    void SetTitleName();
    void UpdateUpgradeRedPoint();
    void OnClickBtnPlay();
    void OpenPopupWarningUpgrade();
    void OnLoadRestaurant();
    void OnClickBtnUpgrade();
    void OnClickBtnInforBoost();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<Text> txtTitle, txtGoal;
    Ref<Image> imgCoin;
    Ref<Node> scoreRoot, conditionRect, redUpgradeNote, lightUpgradeAnim;
    Ref<Button> btnPlay, btnUpgrade, btnInforBoost;

    int currentRest = 0;
    std::vector<Ref<MsgIndicatorController>> list_msg_condition;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowBestScore();
    void Retry();
    void PlayFromMap();
    static void OpenBanner();

    static inline Ref<LevelGoalEventController> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
