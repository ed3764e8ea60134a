#pragma once

#include "engine/engine.h"
#include "events/rivals/event_type.h"

class UIKRRankIcon;
namespace KitchenRival {
class EventBase;
}

// A race's button on the map: its emblem, time left, place badge and the red dot until the player has looked.
class KRButton : public Component {
    COMPONENT(KRButton, Component);

    static constexpr const char* ANIMATION_IDLE = "_idle";
    static constexpr const char* ANIMATION_GREYOUT = "_greyout";

    void Setup(const std::shared_ptr<KitchenRival::EventBase>& race, bool unlock);
    void UpdateRank();
    void UpdateRedDot();
    void UpdateTextTime();
    void OnCountTime();
    void OnClickButton();
    void OnEventJoin();
    void OnRankMeLoaded(int eventID);
    void OnGreyOutUi();
    void OnNormalUi();
    void OnAnimIdle();
    void ResumeAnimBtn();
    void ZoomIcon(const Action& onFinish = {});
    Vec2 GetTargetPos() const;
    // A curved way from `startPos` to the landing point, for the flight along a path; it marks its points too.
    std::vector<Vec2> GetFlyPathPoints(Vec2 startPos);
    static std::string GetAnimationName(KitchenRival::EVENT_TYPE eventType, const std::string& animationSuffix = {});
    void StopCountTime();

    KitchenRival::EVENT_TYPE eventType = KitchenRival::EVENT_TYPE::COMBO_MANIA;
    Ref<Node> redDot;
    Ref<Skeleton> skeletonGraphic;
    Ref<Button> button;
    Ref<Text> txtTime;
    std::vector<Ref<Node>> controlPointObjects;
    Ref<UIKRRankIcon> uiKRRankIcon;
    std::shared_ptr<KitchenRival::EventBase> evtBase;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    RoutineHandle countTime;
};
