#pragma once

#include "engine/engine.h"

// The tour window's lives bar. While it is shown it also refills the lives that the timer has earned.
class UIWorldTourHeart : public Component {
    COMPONENT(UIWorldTourHeart, Component);

    void OnSetDataUI();
    void OnSetLayerTopbar(int order);
    void OnClickButtonAddGem();

    Ref<Text> txtHeart, txtHeartTimerSmall, txtCountInfinity, txtNumHeart;
    Ref<Button> btnAddHeart;
    Ref<Node> groupHeartNormal, groupHeartInfinity;
    DateTime timeCountDownHeart;
    int64_t totalTime = 0;
    int restId = -1;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    static bool CanShowAdd();
    void ShowCount();
    void CheckInfinity();
    void CountInfinity();
    void ShowNormal();
    void CountRefill();
    void ShowFull();
    void OpenBuyLives();

    RoutineHandle infinityCheck, refillCountdown, infinityCountdown;
};
