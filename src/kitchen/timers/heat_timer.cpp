/*
 * Shows the progress of a part's animation as a gauge: a starting animation picks the state
 * through the config, SetState resets the fill, and Update follows the part's spine percentage
 * until the gauge is full or empty.
 */
#include "kitchen/timers/heat_timer.h"

#include "kitchen/definition/animation_records.h"
#include "kitchen/item/hierachy_item_part.h"

namespace Gameplay {

COMPONENT_FIELDS(HeatTimer, Named("FillFather", fillFatherGo), Named("Fill", fillImg),
                 Named("IdleFather", idleFatherGo));

void HeatTimer::Init(HierachyItemPart& part) {
    itemPart = part;
    part.HeatTimer = this;
    node().SetName(Format("Part_{}", part.SiblingIndex));
}

void HeatTimer::OnAnimationState_Start(const HeatTimerConfigData& config, const std::string& animation) {
    if (const TimerState state = config.GetStateOfAnim(animation); state != TimerState::None) SetState(state);
}

void HeatTimer::SetState(TimerState state) {
    state_ = state;
    idleFatherGo->SetActive(state == TimerState::Idle);
    fillFatherGo->SetActive(state != TimerState::Idle);
    // The reset also reopens the guards in Update, which stop at 0 or 1; a second Upping run would
    // otherwise stay full.
    if (state == TimerState::Downing) fillImg->SetFillAmount(1);
    if (state == TimerState::Upping) fillImg->SetFillAmount(0);
}

void HeatTimer::Update() {
    if (!itemPart) return;
    if (state_ == TimerState::Downing && fillImg->FillAmount() > 0) {
        fillImg->SetFillAmount(1 - itemPart->SpinePercent());
    } else if (state_ == TimerState::Upping && fillImg->FillAmount() < 1) {
        fillImg->SetFillAmount(itemPart->SpinePercent());
    }
}

}  // namespace Gameplay
