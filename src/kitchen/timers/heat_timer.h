#pragma once

#include "kitchen/definition/kitchen_types.h"

struct HeatTimerConfigData;

namespace Gameplay {

class HierachyItemPart;

// A gauge that fills or empties with the animation of one kitchen position.
class HeatTimer : public Component {
    COMPONENT(HeatTimer, Component);

    void Init(HierachyItemPart& part);
    void OnAnimationState_Start(const HeatTimerConfigData& config, const std::string& animation);
    TimerState State() const { return state_; }
    void SetState(TimerState state);

protected:
    void Update() override;

private:
    Ref<HierachyItemPart> itemPart;
    Ref<Node> fillFatherGo;
    Ref<Image> fillImg;
    Ref<Node> idleFatherGo;
    TimerState state_ = TimerState::None;
};

}  // namespace Gameplay
