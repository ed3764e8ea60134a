/*
 * Fills, resets and searches the rule lists that designers edit on an item's components. Input
 * comes from the clipboard or from the animation names of the item's skeleton, and results go into
 * the component's `data` or to the log. The commands that fill a list clear it first, so rules
 * made by hand are lost.
 */
#include "kitchen/authoring/authoring_components.h"

#include "foundation/utilities/console.h"
#include "foundation/utilities/device.h"

namespace {

using Vostrel::Utilities::Clipboard;
using Vostrel::Utilities::WarningDone;

constexpr int kLongestName = 100;
constexpr int kLinesPerRule = 3;

// Puts the last rule back to its defaults and keeps its place, so the number of rules stays the
// same.
template <class Rule>
void ResetLast(std::vector<Rule>& rules) {
    if (rules.empty()) return WarningDone("Empty");
    rules.back() = {};
}

// Logs the index, from 0, of each rule whose text equals the clipboard exactly. `read` may be a
// pointer to a member or a function, since std::invoke takes both.
template <class Rule, class Read>
void ReportMatches(const std::vector<Rule>& rules, Read read) {
    const std::string wanted = Clipboard();
    // A text of more than 100 characters is taken for something other than a name and gets the
    // same message as an empty one.
    if (wanted.empty() || Strings::Length(wanted) > kLongestName) return WarningDone("Clipboard empty!");
    if (rules.empty()) return WarningDone("Not found");
    for (int index = 0; index < Count(rules); ++index) {
        if (std::invoke(read, rules[index]) == wanted) WarningDone(Format("Index: {}", index));
    }
}

}  // namespace

COMPONENT_FIELDS(ComponentBase);
COMPONENT_FIELDS(InteractToChangeState, data);
COMPONENT_FIELDS(InteractToCreateOtherItem, data);
COMPONENT_FIELDS(InteractToServe, data);
COMPONENT_FIELDS(HeatTimerConfig, data);
COMPONENT_FIELDS(TMPInteractSupport);

namespace Gameplay {
COMPONENT_FIELDS(CollectionItem, data);
}

std::vector<std::string> ComponentBase::AnimationNames() const {
    Ref<Skeleton> skeleton = GetComponent<Skeleton>();
    // A node without a skeleton of its own must have a first child that carries one.
    if (!skeleton) skeleton = node().Child(0)->GetComponent<Skeleton>();
    std::vector<std::string> names;
    // A skeleton without data gives an empty list.
    if (const SkeletonData* data = skeleton->Data()) {
        for (const Animation& animation : data->Animations()) names.push_back(animation.name);
    }
    return names;
}

void InteractToChangeState::SetDefaultLastIndex() {
    ResetLast(data.interactions);
}

void InteractToChangeState::FindIndex_targetAniName_To() const {
    ReportMatches(data.interactions, &SpineStateByInteractionInfo::targetAniName_To);
}

void InteractToChangeState::FindIndex_targetAnim_From() const {
    ReportMatches(data.interactions, &SpineStateByInteractionInfo::targetAnim_From);
}

void InteractToChangeState::AutoFill() {
    const std::string text = Clipboard();
    if (text.empty()) return WarningDone("Clipboard empty!");
    // Carriage returns go first, or they would stay at the end of the names.
    const std::vector<std::string> lines = Strings::Split(Strings::Replace(text, "\r", ""), '\n');
    // Checked before the clearing below, so a clipboard that is too short leaves the present rules
    // alone.
    if (lines.size() < 2) return WarningDone("Invalid clipboard!");
    data.interactions.clear();
    for (int line = 0; line + 1 < Count(lines); line += kLinesPerRule) {
        // The "from" name ends before "___(", so "idle___(2)" gives "idle". Where the mark is
        // absent, find returns npos and substr keeps the whole line.
        data.interactions.push_back(
            {.targetAnim_From = lines[line].substr(0, lines[line].find("___(")), .targetAniName_To = lines[line + 1]});
    }
}

void InteractToCreateOtherItem::SetDefaultLastIndex() {
    ResetLast(data.interactions);
}

void InteractToCreateOtherItem::FindIndex_ownerAnimationName() const {
    ReportMatches(data.interactions, &CreateItemByInteractionInfo::ownerAnimationName);
}

void InteractToCreateOtherItem::FindIndex_playAnimation() const {
    // The name lies one record deeper, which a single pointer to a member cannot reach.
    ReportMatches(data.interactions, [](const CreateItemByInteractionInfo& rule) { return rule.playAnimation.name; });
}

// Replaces the rules with one pointer-down rule for each animation of the skeleton.
void InteractToServe::AddAllAnim() {
    data.interactions.clear();
    for (const std::string& name : AnimationNames()) {
        data.interactions.push_back({.type = USER_INTERACTION_TYPE::POINTER_DOWN, .ownerAnimation = {name}});
    }
}

// Replaces the configs with one for each animation, all in the Idle state.
void HeatTimerConfig::AddAnimation() {
    data.configs.clear();
    for (const std::string& name : AnimationNames()) data.configs.push_back({name, TimerState::Idle});
}

// Needs an InteractToChangeState on the same node. Only whole names match: "lv1_active" becomes
// "lv1_action" and "lv2_idle" becomes "lv2_empty". A second run changes nothing, as the new names
// match neither test.
void TMPInteractSupport::RemoveFood1() {
    for (SpineStateByInteractionInfo& rule : GetComponent<InteractToChangeState>()->data.interactions) {
        for (const std::string level : {"lv1", "lv2", "lv3"}) {
            if (rule.thisItemState.name == level + "_active") rule.thisItemState.name = level + "_action";
            if (rule.ownerPlayAnimationAfter.name == level + "_idle")
                rule.ownerPlayAnimationAfter.name = level + "_empty";
        }
    }
}
