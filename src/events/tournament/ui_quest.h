#pragma once

#include "engine/core/fresh_start.h"
#include "events/tournament/event_ct_model_event.h"
#include "ui/popups/ui_pop_windows.h"

class UIProgressBar;

namespace EventCT {
class HelpInfor;
class MsgRewardInfor;
}  // namespace EventCT

// The way to a tournament's join score: the bar counts up what was gained since the window was last opened.
class UIQuest : public UIPopWindows, public PressHandler {
    COMPONENT(UIQuest, UIPopWindows);

    static inline Ref<UIQuest> Instance;
    static inline const engine::FreshStart::Keep atLaunch{Instance};

    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnClickBtnPlay();
    void OnClickBtnGift();
    void OnClickBtnHelp();
    // The fill and the outline of a score: a target of 0 or none counts as reached.
    static float Progress(int score, int target);

    Ref<UIProgressBar> progressBar;
    Ref<Button> btnPlay, btnPlayFinish, btnGift, btnHelp;
    Ref<Text> txtScore, txtTimeRemain, txtGoal;
    Ref<Image> iconTarget;
    Ref<EventCT::MsgRewardInfor> rewardInfor;
    Ref<EventCT::HelpInfor> helpInfor;
    Color colorProgressDefault{0.55f, 0.22f, 0.12f, 1};
    Color colorProgressFocus{0.18f, 0.55f, 0.16f, 1};

    std::optional<EventCT::ModelEvent> modelEvent;
    int scoreTarget = -1;
    int currentScore = 0;
    bool isShowAnimUnlock = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetData();
    void ShowScore(int score);
    void OnCountTime();
    bool ProfileFirst();

    RoutineHandle countdown;
};

// The greeting of a tournament's first opening, with its time left.
class UIIntro : public UIPopWindows {
    COMPONENT(UIIntro, UIPopWindows);

    void SetTextTimeRemain(int eventId);

    Ref<Button> btnContinue;
    Ref<Text> txtTimeRemain;

protected:
    void OnEnable() override;

private:
    RoutineHandle countdown;
};
