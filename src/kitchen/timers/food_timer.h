#pragma once

#include "kitchen/definition/kitchen_types.h"

namespace Gameplay {

class HierachyItemPart;
class TimeValueEntity;

// The clock over a cooking position: it fills while the food cooks, and again while it waits to burn.
class FoodTimer : public Object {
public:
    static constexpr float PLAY_TIME_UP_EFFECT_PERCENT = 0.8f;
    static constexpr float SCALE_FACTOR = 1.2f;
    static constexpr float SCALE_TIME = 0.2f;

    explicit FoodTimer(Ref<Node> go);

    void Run(FOOD_TIMER_TYPE type, float time, bool offWhenCompleted, float startPercent);
    void Hide();
    bool IsShowing() const { return father && father->IsActiveSelf(); }
    bool Equals(FOOD_TIMER_TYPE type) const;
    float Fill() const { return fillImage->FillAmount(); }
    void SetActiveTeflon(bool active);
    // Catches up with the part after its item's times have changed.
    void CheckAndReRun(const HierachyItemPart& part);
    void ConvertToBoostTimeOrBackToNormal(float totalTime, bool offWhenCompleted);

    const Ref<Node> father;
    FOOD_TIMER_TYPE current = FOOD_TIMER_TYPE::FOOD_TIMER_TYPE_COUNT;

private:
    void SetFill(float fill);
    void ShowClockImage();
    void TimeUpEffect(float fill);
    void StopTimeUpEffect();

    Ref<Image> bgImage;
    Ref<Image> fillImage;
    Ref<Node> teflonGo;
    // Has a child for each FOOD_TIMER_TYPE that runs.
    Ref<Node> clockImagesFather;
    Ref<Node> rotateNeedle;
    Ref<Node> currentClockImageGo;
    bool lastRunOffWhenCompleted = false;
    Vec2 originScale;
    std::shared_ptr<TimeValueEntity> timeValueEntity;
    Tween timeUpEffectLean;
};

}  // namespace Gameplay
