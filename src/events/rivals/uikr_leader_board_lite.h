/*
 * Holds the state of a board bound to one race through Init: the race, its rank rows and the
 * player's index among them.
 */
#pragma once

#include "engine/engine.h"
#include "events/rivals/kitchen_rival_api_manager.h"

class UIKRLeaderBoardLiteItem;
class UIKRRankIcon;
namespace KitchenRival {
class EventBase;
}

// The small race board beside a level's goal, or a banner that joins the race.
class UIKRLeaderBoardLite : public Component {
    COMPONENT(UIKRLeaderBoardLite, Component);

    void Init(KitchenRival::EventBase& race);

    Ref<UIKRLeaderBoardLiteItem> pinItem;
    Ref<Node> joinObj, bannerObj;
    Ref<Text> txtTime, txtNoData, txtTitle, txtContent;
    Ref<Image> imgTarget, imgTextHeader;
    Ref<RecycledList> scrollView;
    Ref<Button> btnStart;
    Ref<UIKRRankIcon> uiKRRankIcon;

    // A plain pointer that doesn't keep the race alive, null until one is set.
    KitchenRival::EventBase* evtBase = nullptr;
    KitchenRival::RankRows listRankData;
    // Starts at -1 because 0 is already the first row's index.
    int myItemIndex = -1;

protected:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void UpdateContent();
    void Join();
    void OnCountTime();
    RoutineHandle countTime;
    // Empty until set, so a position of zero can't pass for a missing one.
    std::optional<Vec2> topItemPos, bottomItemPos;
    float lastPinPosY = 0;
};
