#pragma once

#include "engine/engine.h"

// One tournament's button on the map: its time left, and the way through the intro, the quest and the join reward
// to the board.
class BtnEventCT : public Component {
    COMPONENT(BtnEventCT, Component);

    void OnClickBtnEvent();
    void OnShowUIQuest();
    void OnShowLeaderBoard();
    void OnShowClaimUnlock();

    Ref<Button> btnEvent;
    Ref<Text> txtTimeRemain;
    // Handed to the next window the button opens, then cleared.
    Action onHideCallBack;
    int event_id = 0;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnCountTime();
    void ShowIntroThen(const Action& next);
    void Continue();

    RoutineHandle countdown;
};
