#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class MsgIndicatorController;
class UsingPrePlayBoost;

// What the windows before a level share: the five booster toggles, and the road into the level.
class GoalWindow : public UIPopWindows {
    COMPONENT(GoalWindow, UIPopWindows);

    // Hands the chosen boosters to the level.
    virtual void CheckUsingBoost();
    void HideAllMsgBox();

    // Each may be absent.
    Ref<UsingPrePlayBoost> boostNoBurn, boostDoubCoin, boostTime, boostCombo, boostHappyHand;
    std::vector<Ref<MsgIndicatorController>> list_msg;
    bool openByGameLose = false;

protected:
    // Those that it has.
    std::vector<Ref<UsingPrePlayBoost>> Toggles() const;

    // Puts up the loading screen, and has `load` fetch the restaurant and call the action that it is given. `onReady`
    // runs when the screen has gone. After a failed load the player is told, and is back on the map.
    static void EnterLevel(Callback<Action> load, Action onReady);
    static void StartLevel();
};
