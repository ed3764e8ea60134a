#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "world_tour/tour/world_tour_data.h"

class UIWorldTour;
class WorldTourPlane;

// One step of the star track: its threshold, its gift and, on the claimed step, the plane.
class WorldTourProgressItem : public Component {
    COMPONENT(WorldTourProgressItem, Component);

    void Init(const WorldTourRewardData& entry, int index, int claimIndex, const WorldTourRewardData* previous);
    void GiftInit();
    void SetIconGiftBox(int index);
    void SetDone();
    void SetNormal();
    void OnPlayAnimCircle();
    void OnClickBtnStar();
    void OnClickBtnGift();
    void SetActivePlane(bool active);
    void ResetPlane();
    int Index() const { return index; }

    Ref<Node> rect;
    Ref<Image> imgCircleAmount;
    Ref<Node> imgDots, animFillFx, animFx;
    Ref<WorldTourPlane> airPlane;
    Ref<Button> btnStar, btnGift;
    Ref<Text> txtStar, txtStarDis;
    Ref<Node> doneObject, bubbleObject;
    Ref<Image> iconReward;
    std::vector<Ref<Node>> lstIconGift;

    std::optional<WorldTourRewardData> data, prevData;
    int claim_index = 0;

protected:
    void Start() override;

private:
    float Fraction(int stars) const;

    int index = 0;
};

// The plane on the claimed step, with the player's stars.
class WorldTourPlane : public Component {
    COMPONENT(WorldTourPlane, Component);

    void UpdateStar();
    void MinusStar();
    void PlayStarAnim();
    void ScaleBubblePlane();

    Ref<Node> imgBubble;
    Ref<Text> txtStar;
};

// The star track of the tour window: a step for each reward, the plane on the last one claimed, and the claim of the
// next one reached.
class UIWorldTourProgress : public Component {
    COMPONENT(UIWorldTourProgress, Component);

    void Init(const std::vector<WorldTourRewardData>& list, float width, Ref<UIWorldTour> window);
    void UpdateScrollView();
    void InitScrollView();
    void OnGetItemByIndex(int index);
    void CheckProgressReward();
    void PlayAnimMoveAirPlane(int from, int to, Action callback);
    void ForceMoveScrollToEnd();
    void HideRewardBubble();
    void HideMsgInfor();
    void SetPositionGiftBox(Ref<Node> object) { objPositionGiftBox = object; }
    Vec2 PositionGiftBox() const;
    Ref<WorldTourProgressItem> GetCurrentProgressItem() const { return currentProgressItem; }
    Ref<WorldTourProgressItem> GetNextProgressItem() const { return nextProgressItem; }
    // Books the step and its rewards; the box that shows them comes after.
    static void Claim(const WorldTourRewardData& entry, int index);
    void ShowBox(const WorldTourRewardData& entry, int index, Vec2 from);

    Ref<RecycledList> scrollRect;
    std::vector<WorldTourRewardData> data;
    float parentWidth = 0;
    Ref<UIWorldTour> controller;
    Ref<WorldTourProgressItem> currentProgressItem, nextProgressItem;
    bool isInitScrollView = false;
    float speedRouteFly = 1.2f;
    Ref<Node> objPositionGiftBox;

    static inline int airPlaneProgressIdx = -1;
    static inline const engine::FreshStart::Keep atLaunch{airPlaneProgressIdx};

private:
    void RefillShown();

    Tween flight;
};
