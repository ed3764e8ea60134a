#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "events/happiness/table_happiness.h"

class HappinessController;

// One task of the day's list: its text and reward, and its start, countdown, collect and done states.
class HappinessItem : public Component {
    COMPONENT(HappinessItem, Component);

    void Init(Ref<HappinessController> window, const HappinessData& task, int index);
    void UpdateUI();
    void UpdateState(bool claimed, bool unlock, bool happinessSpecial);
    // Follows the one stored countdown while this task is timed and not claimed.
    void DoUpdateTimer();
    void CheckUpdateTimer() { DoUpdateTimer(); }
    void OnClickBtnClaim();
    void OnClickBtnClaimTimeFinish() { OnClaim(); }
    void OnClickBtnClaimDis();
    void OnClaim();
    void PlayFadeAnim(Action onFinish, float delay);

    HappinessData happinessData;
    Ref<HappinessController> controller;
    int taskIndex = 1;
    bool IsClaim = false;
    Ref<Node> root, timerRoot;
    Ref<Text> txtTimer, txtCaption, txtCaption2, txtContent, txtReward;
    Ref<Button> btnClaim, btnClaimDisable, btnClaimFinishTime;
    Ref<Image> imgBg, imgReward;
    Sprite sprBgNormal, sprBgBonus;

protected:
    void Start() override;

private:
    // The collected reward has reached the top bar.
    void Landed();

    // False once the countdown is over.
    bool TickTimer();

    RoutineHandle timer;
};
