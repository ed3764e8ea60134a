#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "events/tournament/event_ct_model_event.h"
#include "ui/popups/ui_pop_windows.h"

class InviteJoinTeamController;

namespace EventCT {
class HelpInfor;
class MsgRewardInfor;
class ScrollLeader;
class ScrollLeaderChampion;
}  // namespace EventCT

// A tournament's board window: the player's group and the champion league, the goal, the time left and Play. The
// event id of the tabs is -1 for a running tournament, or that of an ended one whose reward is being claimed.
class UILeaderBoard : public UIPopWindows, public PressHandler {
    COMPONENT(UILeaderBoard, UIPopWindows);

    static inline Ref<UILeaderBoard> Instance;
    static inline const engine::FreshStart::Keep atLaunch{Instance};

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnPointerDown(const Pointer& pointer) override;

    void OnClickBtnLeader(int eventId = -1, bool forceClick = false);
    void OnClickBtnChampion(int eventId = -1, bool forceClick = false);
    void OnClickBtnPlay();
    void OnClickBtnHelp();
    void OnClickBtnTut();
    void ShowRewardInfor(Vec2 position, const GameRewards& rewards, int hasAllBoost);
    void HideRewardInfor();
    bool IsOpeningPopup() const { return !IsReleased(); }
    // The restaurant's recommended level, the map paged to it, or the restaurant list at it.
    static void PlayRestaurant(int restId);

    Ref<Node> headerNormal, headerChampion;
    Ref<Text> txtGoal, txtTimeRemain;
    Ref<Button> btnPlay, btnPlayFinish, btnLeaderNormal, btnLeaderChampion, btnHelp, btnTutorial, btnTouchTutorial;
    Ref<EventCT::MsgRewardInfor> msgReward;
    Ref<EventCT::HelpInfor> helpInfor;
    Ref<EventCT::ScrollLeader> scrollLeader;
    Ref<EventCT::ScrollLeaderChampion> scrollLeaderChampion;
    Ref<Node> loadingIndicator;
    Sprite sprTapActive, sprTabDeActive, sprTabGrey;
    std::vector<Sprite> listSprTop, listSprMid, listSprBot, listTrophy;

    std::optional<EventCT::ModelEvent> currentEvent;
    int currentRestId = -1;
    bool isLoadedLeader = false;
    bool isLoadedChampion = false;
    bool isInTabChampion = false;
    bool isShowAnim = false;
    float speedRouteFly = 1.2f;
    std::shared_ptr<InviteJoinTeamController> inviteJoinTeamCtrl;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void GetDataEvent();
    void SetGoal();
    void CheckShowBtnTab();
    void ChooseLeaderLook();
    void ChooseChampionLook(bool leaderGrey);
    void UpdateGoalAndPlay();
    void OnCountTime();
    void CheckShowTutorial();

    std::optional<Vec2> lastBubblePosition;
    RoutineHandle countdown;
};
