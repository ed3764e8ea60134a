#pragma once

#include "engine/engine.h"

class RewardItem;
struct GameRewards;

namespace EventCT {

// The bubble beside a gift that tells what is in it. Its window places and shows it; a tap hides it.
// "Prefabs/UI/Common/MsgRewardInfor" is a ready one, with a slot for every kind.
class MsgRewardInfor : public Component, public PressHandler {
    COMPONENT(MsgRewardInfor, Component);

    // `hasAllBoost` counts the bundles of every booster; from 1 on, one combined line takes the place of the slots.
    void SetInfor(const GameRewards& rewards, int hasAllBoost = 0);
    void SetText(const std::string& text);
    // Only the pop: the caller activates the bubble.
    void Show();
    void AutoHide(float secs, Action onHide = {});
    void KillHideTween() { tweenHide.Kill(); }
    void SetHideCallBack(Action action) { onHideCallBack = action; }
    void SortingOrder(const std::string& sortingLayerName, int sortingOrder);
    void OnPointerDown(const Pointer& pointer) override;
    // The shown background with its tail, in the world.
    Rect BodyRect() const;
    // Slides the tail along the bubble's foot as near to `world` as the bubble reaches, and turns it toward there.
    void PointTailAt(Vec2 world);

    Ref<Text> txtContent;
    Ref<Text> txtAllBoost, txtGemAll, txtHeartAll;
    Ref<Image> imgGemAll;
    Ref<Node> objAllBoost, bgAllBoost, bgNormal, imgBgNormal, objHeartAll;
    Ref<Node> imgTail;
    std::vector<Ref<RewardItem>> rewardItem;

    // -1 for none.
    int minWidth = -1;
    // The background then never moves.
    bool useAnchorPos = false;
    int defaultSize = 0;
    int addSizeItem = 82;
    int heightItem = 118;
    // How far left the background moves for more than five slots, and for the two counts below.
    int sizeSubIpad = 200;
    int sizeSubIpadSmall = 100;
    int startItemCountIpad = 5;
    int startItemCountIpad2 = 5;

private:
    void FillAllBoosts(const GameRewards& rewards, int count);
    int FillSlots(const GameRewards& rewards);
    void FitBackground(int slots);

    // The background's first place; later fills shift from it, so that they never drift.
    float startPosX = 0, startPosY = 0, posAfter = 0;
    bool isGetPos = false;
    Action onHideCallBack;
    Tween tweenHide;
};

}  // namespace EventCT
