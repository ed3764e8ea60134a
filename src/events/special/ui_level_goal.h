#pragma once

#include "engine/engine.h"
#include "level/goal/goal_window.h"

namespace Gameplay {
struct GameplayDataRow;
}

namespace EventSP {

struct EventData;

// The goal window of a special event level: its goal, conditions, customers or time, the five boosters, and Play.
// From the event's lose screen it retries the level in place.
class UILevelGoal : public GoalWindow {
    COMPONENT(UILevelGoal, GoalWindow);

    void SetData(const Gameplay::GameplayDataRow& row, int levelIdx);
    // Retry mode: closing runs `onClose`, and Play restarts the level that was lost.
    void SetOpenByGameLose(Action onClose);
    void OnClickBtnPlay();
    void OnClickBtnNoteBoost();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override {}
    void CheckUsingBoost() override;

    Ref<Button> btnNoteBoost, btnPlay;
    Ref<Node> customerTypeRoot, timerTypeRoot, goalRect, conditionRect;
    Ref<Text> txtCustomerCount, txtTimerCount;
    Ref<Node> imgCoin, imgRushHour, imgLike, imgDish, imgCustomer;
    Ref<Node> imgNoTrash, imgNoCusLeave, imgNoBurnt;
    Ref<Image> imgCoinIcon;
    Ref<Text> txtCoinGoal, txtRushHourGoal, txtLike, txtDish, txtCustomer;
    Ref<Text> txtTitle;

    bool isReadBundleSound = false;
    int level = 1;
    int tier = 1;

protected:
    void Start() override;

private:
    void PlayFromMap();
    void Retry();
    void LayOutConditions();

    std::shared_ptr<EventData> eventData;
    Action closeCallBack;
};

}  // namespace EventSP
