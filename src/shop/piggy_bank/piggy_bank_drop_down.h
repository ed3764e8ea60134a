#pragma once

#include "engine/engine.h"

namespace Vostrel {
class SpineController;
}

// The win screen's strip, on which the gems that the win added drop into the piggy bank.
class PiggyBankDropDown : public Component {
    COMPONENT(PiggyBankDropDown, Component);

    static constexpr int kGems = 10;

    void CheckShow();
    void PlayGemFlyEffect();
    // Ends the flight at once and shows the bank's real amount.
    void StopAllEffects();
    // What the strip shows after `landed` of the gems: the gain spread over them, ending on the amount.
    static int ShownAfter(int before, int amount, int landed);

    Ref<Text> txtGem;
    Ref<Skeleton> pig;
    Ref<Node> gem;
    Ref<Node> gemMidPointTransform, gemEndPointTransform;
    Ref<Node> gemMidPointTransform_2, gemEndPointTransform_2;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine FlyOne(int index);
    void ShowAmount(int amount);

    Shared<Vostrel::SpineController> pigController;
    std::vector<RoutineHandle> flights;
    std::vector<Ref<Node>> flying;
    int before = 0;
    int landed = 0;
};
