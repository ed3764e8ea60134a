/*
 * Turns an item's reaction data into handlers for the start and completion of its parts' states.
 * When a part's state changes, a handler compares the rules with that part and then changes a
 * state, creates an item or plays a sound. The handlers read the rules from the container when
 * they run, so the container must outlive them and its lists must keep their order. End times for
 * animations go straight to the parts instead.
 */
#include "kitchen/item/hierachy_item.h"

#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/item/rule_trace.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/gateway/gameplay_api_manager.h"

namespace Gameplay {

void HierachyItem::Setup_ChangeStateToChangeStateData() {
    AddChainedChanges(*container_s->changeStateToChangeStateData);
}

void HierachyItem::Setup_DrinkFallData() {
    AddChainedChanges(*container_s->drinkFallData);
}

// Sorts the rules by the event they wait for and adds at most one handler for each event. Flows
// with isComplete false, true, false give rules 0 and 2 to the start and rule 1 to the completion.
void HierachyItem::AddChainedChanges(const ChangeStateToChangeStateData& data) {
    for (const bool onComplete : {false, true}) {
        std::vector<int> rules;
        for (int i = 0; i < engine::Count(data.flows); ++i) {
            if (data.flows[i].thisAnimation.isComplete == onComplete) rules.push_back(i);
        }
        if (rules.empty()) continue;
        (onComplete ? onAnimationState_Complete : onAnimationState_Start)
            .Add([this, &data, rules](Part& part, TrackEntry*) {
                for (const int rule : rules) {
                    // The first rule that succeeds ends the search. Otherwise a rule from A to B
                    // could be followed at once by one from B to C.
                    if (RunChainedChange(data, rule, part)) return;
                }
            });
    }
}

bool HierachyItem::RunChainedChange(const ChangeStateToChangeStateData& data, int ruleIndex, Part& part) {
    const ChangeStateToChangeStateInfo& rule = data.flows[ruleIndex];
    const RuleTrace trace("ChangeStateToChangeState", DeveloperSeam::TracedRule::ChangeStateToChangeState, Name,
                          ruleIndex, part);
    if (!part.IsParamNullOrStateEquals(rule.thisAnimation)) {
        return trace.Refuse("KO trùng ANIM!", rule.thisAnimation, part.State());
    }
    if (rule.targetName.empty()) {
        part.SetState(rule.targetAnimationTo, rule.isLoop, false);
        // Counts as done even if the name stayed the same, since SetState restarts the animation
        // anyway.
        return true;
    }
    // Unless all parts are meant, the chain maps this part's index to one part of the target item.
    const int target = data.runAllTargetParts ? kAllParts : rule.chains.TargetIndex(part.SiblingIndex);
    return controller_s->SetState(rule.targetName, rule.targetAnimationFrom, target, rule.targetAnimationTo,
                                  rule.isLoop, false) ||
           trace.Refuse(Format("KO trùng ANIM! (của {})", rule.targetName), rule.targetAnimationFrom);
}

void HierachyItem::Setup_CreateOtherItemWhenChangeStateData() {
    const auto& rules = container_s->createOtherItemWhenChangeStateData->states;
    for (int i = 0; i < engine::Count(rules); ++i) {
        (rules[i].createWhenComplete ? onAnimationState_Complete : onAnimationState_Start)
            .Add([this, i](Part& part, TrackEntry*) { CreateOnStateChange(i, part); });
    }
}

// Unlike chained changes, each rule has its own handler, so one state change can create several
// items.
void HierachyItem::CreateOnStateChange(int ruleIndex, const Part& part) {
    const CreateItemWhenChangeSpineStateInfo& rule = container_s->createOtherItemWhenChangeStateData->states[ruleIndex];
    const auto trace = [&](const char* component) {
        return RuleTrace(component, DeveloperSeam::TracedRule::CreateOtherItem, Name, ruleIndex, part);
    };
    // Without baseOnUpgrade the rule's index is compared with itself and passes. With it, a rule
    // for index 2 is refused while the named item is at 1.
    const int upgradeIndex = rule.baseOnUpgrade
                                 ? controller_s->GetHierachyItem(rule.baseOnUpgradeOfItemName).UpgradeIndex
                                 : rule.baseOnUpgradeIndex;
    if (upgradeIndex != rule.baseOnUpgradeIndex) {
        trace("CreateOtherItemWhenChangeState")
            .Refuse(Format("KO trùng Upgrade Index của {}!", rule.baseOnUpgradeOfItemName), rule.baseOnUpgradeIndex,
                    upgradeIndex);
    } else if (!part.IsParamNullOrStateEquals(rule.ownerAnimationName)) {
        trace("InteractToCreateOtherItem").Refuse("KO trùng ANIM!", rule.ownerAnimationName, part.State());
    } else {
        controller_s->CreateItem(rule.createItemName, rule.quantity);
    }
}

void HierachyItem::Setup_SoundMasterData() {
    if (container_s->soundMaster->animationSounds.empty()) return;
    onAnimationState_Start.Add([this](Part& part, TrackEntry*) {
        for (const PlayAnimationSound& sound : container_s->soundMaster->animationSounds) {
            if (!part.IsParamNullOrStateEquals(sound.animName)) continue;
            // Only the first match plays. An entry with an empty animName matches every state, so
            // it belongs last.
            return APIManager::Instance()->PlaySound(sound.soundName, "", 0, sound.delay);
        }
    });
}

void HierachyItem::Setup_SpineCompleteData() {
    // The data is moved out, so a second call finds none and leaves the parts as they are.
    const std::optional<SpineCompleteData> data = std::exchange(container_s->spineComplete, {});
    if (!data) return;
    const auto endTimes = std::make_shared<Vostrel::SpineController::EndTimeTable>();
    for (const auto& [animation, seconds] : data->times) {
        if (!endTimes->emplace(animation, seconds).second) {
            throw Error(Format("{} has two end times for the animation {}", Name, animation));
        }
    }
    // All parts share one table, and each of them must have a skeleton to take it.
    for (Part* part : parts) part->SetAnimationEndData(endTimes);
}

}  // namespace Gameplay
