#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"
#include "world_tour/tour/world_tour_data.h"

class HelpEventInfor;
namespace EventCT {
class MsgRewardInfor;
}
class UIWorldTourFx;
class UIWorldTourHeart;
class UIWorldTourProgress;

// The hub of the tour: its restaurants with their tour levels, the star track, the time left, the lives, help and
// Play, the guided introduction, and the star that a won tour level brings back.
class UIWorldTour : public UIPopWindows, public PressHandler {
    COMPONENT(UIWorldTour, UIPopWindows);

    // The window that woke last; empty once it is gone.
    static Ref<UIWorldTour> Instance();

    void OnShow() override;
    using UIPopWindows::Init;
    void Init(const std::vector<WorldTourResData>& list);
    void InitOrReloadScrollView();
    void OnGetItemByIndex(int position);
    void OnClickBtnPlay();
    void OnClickBtnNext();
    void OnClickBtnPrev();
    void OnClickBtnInfor(Action callback = {});
    void UpdateNaviButtons();
    void OnLevelSelected(int restId, int levelId);
    void UpdateAllLevelButtons();
    void ClickChooseRest1();
    void ShowRewardBubble(Vec2 position, const std::vector<GameRewardItem>& rewards, const WorldTourRewardData& data);
    void HideRewardBubble();
    void ShowMsgInfor(Vec2 position, const std::string& text);
    void AutoHideMsgInfor();
    void HideMsgInfor();
    void LockTouch();
    void UnLockTouch();
    void LockTouch2();
    void UnLockTouch2();
    void PlayAnimCollectStar(Action callback);
    void SetTextTimeRemain();
    void OnCountTime();
    void OnEventFinished();
    void OnEventAvailable();
    void CheckShowTut2();
    void CheckTutBubble();
    void UpdateHeartUi();
    void OnPointerDown(const Pointer& pointer) override;

    Ref<UIWorldTourHeart> uiWorldTourHeart;
    Ref<Node> availableRoot, finishedRoot;
    Ref<Button> btnPlay, btnNext, btnPrev, btnInfor;
    Ref<EventCT::MsgRewardInfor> msgReward;
    Ref<Node> msgInfor;
    Ref<Text> txtMsgInfor;
    Ref<Node> touchBlock, touchBlock2;
    Ref<UIWorldTourProgress> uiWorldTourProgress;
    Ref<UIWorldTourFx> uiWorldTourFx;
    Ref<HelpEventInfor> helpEventInfor;
    Ref<Node> progressRoot;
    Ref<Text> txtTimer;
    Ref<RecycledList> scrollRect;
    Ref<Node> rectPopup, rectRoot;

    std::vector<WorldTourResData> listWorldTourData;
    bool isInitScroll = false;
    Vec2 rewardInforPosition, msgInforPosition;
    Tween hideMsgInforTween, hideMsgRewardTween;
    int newestRestCanPlay = 1;
    int currentSelectedRestId = -1;
    int currentSelectedLevelId = -1;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Puts the entry of list position `position` at the view's start.
    void MoveTo(int position);
    void PressEntryOf(int restId, int levelIdx);
    void PlayIntroduction();

    RoutineHandle countDown;
    static inline Ref<UIWorldTour> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};

// The star that flies from a won level's button to the star track.
class UIWorldTourFx : public Component {
    COMPONENT(UIWorldTourFx, Component);

    void Fly(Vec2 endPosition, Action callback);

private:
    Tween flight;
};
