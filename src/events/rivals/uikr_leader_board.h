#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "events/rivals/event_data.h"
#include "events/rivals/kitchen_rival_api_manager.h"
#include "ui/popups/ui_pop_windows.h"

class UIKRLeaderBoardItem;
namespace EventCT {
class MsgRewardInfor;
}
namespace KitchenRival {
class EventBase;
}
namespace Velmora::Event::Common {
class UIHelpInfor;
}

// A race's full board: every row the server sends with the player's merged in, a pinned own row while it is scrolled
// away, the time left or the end, and for an ended race the gift of the player's place.
class UIKRLeaderBoard : public UIPopWindows, public PressHandler {
    COMPONENT(UIKRLeaderBoard, UIPopWindows);

    static inline KitchenRival::EventData eventData;
    static inline const engine::FreshStart::Keep atLaunch{eventData};

    using UIPopWindows::Init;
    void Init(const std::shared_ptr<KitchenRival::EventBase>& race, const Action& onLoaded);
    // The rewards of the player's place: nothing without a rewarded place or a score.
    GameRewards PlayerRewards() const;
    // Plays the gift of the player's place, booked already: from the row, or from the pinned row when the row is
    // scrolled away.
    void CheckRewardEndEvent(const GameRewards& rewards);
    void BlockTouch();
    void UnblockTouch();
    void ZoomInTimeFx() {}
    void ShowRewardInfor(Vec2 position, const GameRewards& rewards, int hasAllBoost);
    void HideRewardInfor();
    void OnPointerDown(const Pointer& pointer) override;
    const std::vector<Sprite>& GetSpriteGifts() const { return spriteGifts; }
    void MoveScrollViewToMyItem();

    Ref<Image> imgTextHeader, imgTarget, imgGift;
    Ref<Node> blockTouch, finishObj;
    Ref<UIKRLeaderBoardItem> pinItem;
    Ref<Velmora::Event::Common::UIHelpInfor> uiHelpInfor;
    Ref<EventCT::MsgRewardInfor> msgReward;
    Ref<Button> btnGift, btnPlay, btnInfor;
    Ref<Text> txtRank, txtNoData, txtTime, txtTitle, txtContent;
    Ref<RecycledList> scrollView;
    std::vector<Ref<Node>> decorObj;
    std::vector<Sprite> spriteGifts;
    float scrollViewAnchorPosY = 0;
    float scrollViewAnchorPosYFinish = -120;

    std::shared_ptr<KitchenRival::EventBase> race;
    KitchenRival::RankRow myRankData;
    KitchenRival::RankRows listRankData;
    int myItemIndex = -1;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void ShowMyPlace();
    void FillList();
    void UpdatePin();
    void StartCountdown();
    void ShowState(bool ended);

    std::optional<Vec2> lastMsgRewardPos;
    RoutineHandle countTime;
    // The pinned row's limits in the list's space, and the height it stuck at last.
    std::optional<Vec2> topItemPos, bottomItemPos;
    float lastPinPosY = 0;
};
