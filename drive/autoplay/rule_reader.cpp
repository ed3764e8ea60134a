/*
 * Turns the component data of one kitchen item into rules of the model. `Read` takes the tap
 * components first, once for each kind of tap, then the changes that follow by themselves. The
 * readers describe the positions taking part with `Needing` and fold what happens to them into one
 * change with `SetChange`. `AddHandler` stores taps both as handlers and in the flat list of
 * rules, `AddReaction` in the list alone. Upgrade conditions are settled on the way, so the rules
 * hold only for the levels at the time of reading.
 */
#include "drive/autoplay/rule_reader.h"

#include "kitchen/restaurant/restaurant_controller.h"

namespace drive {
namespace {

using enum USER_INTERACTION_TYPE;

// A negative wanted level accepts any: at level 2, -1 and 2 pass while 1 does not.
bool AllowsUpgrade(int wanted, const Gameplay::HierachyItem& item) {
    return wanted < 0 || wanted == item.UpgradeIndex;
}

}  // namespace

void RuleReader::Read() {
    namespace Key = Gameplay::ComponentKey;
    // The order of this list becomes the order of the item's handlers.
    for (const std::string& key : item_.Container().componentOrderList) {
        for (const USER_INTERACTION_TYPE kind : {POINTER_DOWN, CLICK, DOUBLE_CLICK}) {
            if (key == Key::kInteractToChangeState) ReadChangeState(kind);
            if (key == Key::kInteractToCreateOtherItem) ReadCreate(kind);
            if (key == Key::kInteractToServe) ReadServe(kind);
            if (key == Key::kInteractToHide) ReadHide(kind);
        }
    }
    ReadStateFlow();
    ReadChainedChanges(item_.Container().changeStateToChangeStateData);
    ReadChainedChanges(item_.Container().drinkFallData);
    ReadCreateOnChange();
}

void RuleReader::ReadChangeState(USER_INTERACTION_TYPE kind) {
    const Gameplay::HierachyItem::ChangeStateRules& data = item_.GetChangeStateRules();
    if (!data.byTapKind.contains(kind)) return;
    // Without the extra item in the kitchen, its upgrade condition is not checked and the rule can
    // still stand.
    const bool hasExtra = model_.IndexOfItem(data.extraItemName) != kNone;
    std::vector<RuleGroup> groups;
    for (const auto& [targetName, infos] : data.byTapKind.at(kind)) {
        const int targetItem = targetName.empty() ? index_ : model_.IndexOfItem(targetName);
        RuleGroup& group = groups.emplace_back(RuleGroup{.runAll = data.runAllParts});
        for (const SpineStateByInteractionInfo& info : infos) {
            if (targetItem == kNone || !AllowsUpgrade(info.thisItemUpgradeIndex, item_)) continue;
            if (hasExtra && !IsAtUpgrade(data.extraItemName, info.extraItemUpgradeIndex)) continue;

            Rule rule{.self = Needing(index_, info.thisItemState, info.thisItemAnimationPausing),
                      .trash = targetName == Gameplay::RestaurantController::kTrashItemName};
            // The changes are applied in the order before, target, after. When the target is the
            // item itself they all land on one role, and a later one can replace an earlier.
            SetChange(rule.self, {info.hideOwnerWhenChangeStateBefore, info.ownerPlayAnimationBefore,
                                  info.pauseAndSetOwnerPoseAtPercentBefore});
            // Refers into `rule`, to the tapped item itself when no target is named. In that case
            // a given `targetAnim_From` replaces the state taken from `thisItemState`.
            Role& target = targetName.empty() ? rule.self : rule.other.emplace(Needing(targetItem));
            if (!info.targetAnim_From.empty()) target.state = model_.StateId(targetItem, info.targetAnim_From);
            if (info.targetAnimationPausing >= 0) target.pausing = info.targetAnimationPausing;
            target.timer = info.whenFoodTimerInState;
            SetChange(target, {.play = {info.targetAniName_To}});
            SetChange(rule.self, {info.hideWhenChangeState, info.ownerPlayAnimationAfter,
                                  info.pauseAndSetOwnerPoseAtPercentAfter});
            group.rules.push_back(rule);
        }
    }
    AddHandler(kind, std::move(groups));
}

void RuleReader::ReadCreate(USER_INTERACTION_TYPE kind) {
    const InteractToCreateOtherItemData& data = *item_.Container().interactToCreateOtherItemData;
    const int ownerItem = data.clickTargetItem.empty() ? index_ : model_.IndexOfItem(data.clickTargetItem);
    if (ownerItem == kNone) return;
    RuleGroup group;
    for (int position = 0; position < item_.Count(); ++position) {
        const Vostrel::IntArray* listed = data.GetRunPart(item_.UpgradeIndex, position);
        // An entry for each position, even an empty one, keeps `reach` in step with the tapped
        // position. An empty one lets all positions be tried.
        group.reach.push_back(listed ? listed->items : std::vector<int>());
    }
    for (const CreateItemByInteractionInfo& info : data.interactions) {
        // The level asked for is the owner's, which need not be the tapped item's.
        if (info.type != kind || !AllowsUpgrade(info.ownerUpgradeIndex, model_.Item(ownerItem))) continue;
        if (info.baseOnOtherItem && !IsAtUpgrade(info.baseOnItemName, info.baseOnUpgradeIndex)) continue;

        Rule rule{.self = Needing(index_), .needsRoom = info.preChecking};
        Role& owner = data.clickTargetItem.empty() ? rule.self : rule.other.emplace();
        owner = Needing(ownerItem, {info.ownerAnimationName, info.ownerAnimationCompleted}, info.ownerAnimationPausing);
        owner.timer = info.whenFoodTimerInState;
        SetChange(owner, {info.hideOwnerBeforeCreating, info.playAnimationBeforeCreating,
                          info.pauseAndSetOwnerPoseAtPercentBeforeCreating});
        SetChange(owner, {info.hideOwnerAfterCreating, info.playAnimationAfterCreating,
                          info.pauseAndSetOwnerPoseAtPercentAfterCreating});
        SetCreation(rule, info.itemName, info.playAnimation.name, info.quantity);
        group.rules.push_back(rule);
    }
    AddHandler(kind, {group});
}

// Gives each serving its own group, so that the first one that applies answers the tap.
void RuleReader::ReadServe(USER_INTERACTION_TYPE kind) {
    std::vector<RuleGroup> groups;
    for (const InteractToServeInfo& info : item_.Container().interactToServeData->interactions) {
        const int ownerItem = info.ownerName.empty() ? index_ : model_.IndexOfItem(info.ownerName);
        if (info.type != kind || ownerItem == kNone) continue;
        Rule rule{.self = Needing(index_), .dish = info.serveItemName};
        Role& owner = info.ownerName.empty() ? rule.self : rule.other.emplace();
        owner = Needing(ownerItem, info.ownerAnimation);
        SetChange(owner, {info.hideOwnerWhenServe, info.ownerPlayAnimationWhenServe});
        groups.push_back({{rule}});
    }
    AddHandler(kind, std::move(groups));
}

// Puts the hidings in one group. Those marked as trash still answer taps, but `Recipe` passes them
// over.
void RuleReader::ReadHide(USER_INTERACTION_TYPE kind) {
    RuleGroup group;
    for (const HideByInteractionInfo& info : item_.Container().interactToHideData->interactions) {
        if (info.type != kind) continue;
        Rule& rule = group.rules.emplace_back(Rule{.self = Needing(index_, info.animation), .trash = info.isTrash});
        SetChange(rule.self, {.hide = true});
    }
    AddHandler(kind, {group});
}

void RuleReader::ReadStateFlow() {
    if (!item_.Container().stateFlowData) return;
    for (const StateFlowInfo& flow : item_.Container().stateFlowData->flows) {
        // The model's list leaves out burning, so no recipe can plan on this flow.
        if (item_.IsBurntAnim(flow.toAnimation)) continue;
        Rule rule{.self = Needing(index_, {flow.fromAnimation})};
        SetChange(rule.self, {.play = {flow.toAnimation}});
        AddReaction(true, rule);
    }
}

// The item's own animation sets off the change. With a target named, the target changes and the
// item keeps its state.
void RuleReader::ReadChainedChanges(const std::optional<ChangeStateToChangeStateData>& data) {
    if (!data) return;
    for (const ChangeStateToChangeStateInfo& info : data->flows) {
        const int targetItem = info.targetName.empty() ? index_ : model_.IndexOfItem(info.targetName);
        if (targetItem == kNone) continue;
        Rule rule{.self = Needing(index_, info.thisAnimation)};
        if (!info.targetName.empty()) rule.other = Needing(targetItem, info.targetAnimationFrom);
        SetChange(rule.other ? *rule.other : rule.self, {.play = {info.targetAnimationTo}});
        AddReaction(info.thisAnimation.isComplete, rule);
    }
}

void RuleReader::ReadCreateOnChange() {
    if (!item_.Container().createOtherItemWhenChangeStateData) return;
    for (const CreateItemWhenChangeSpineStateInfo& info :
         item_.Container().createOtherItemWhenChangeStateData->states) {
        if (info.baseOnUpgrade && !IsAtUpgrade(info.baseOnUpgradeOfItemName, info.baseOnUpgradeIndex)) continue;
        Rule rule{.self = Needing(index_, {info.ownerAnimationName})};
        SetCreation(rule, info.createItemName, "", info.quantity);
        AddReaction(info.createWhenComplete, rule);
    }
}

void RuleReader::AddHandler(USER_INTERACTION_TYPE kind, std::vector<RuleGroup> groups) {
    // Groups whose rules all failed their conditions are dropped, and a kind of tap with none left
    // gets no handler.
    std::erase_if(groups, [](const RuleGroup& group) { return group.rules.empty(); });
    if (groups.empty()) return;
    for (RuleGroup& group : groups) {
        for (Rule& rule : group.rules) {
            // Set before the copy below, as the list and the handlers each keep their own.
            // Pressing down and clicking both count as a single tap.
            rule.trigger = kind == DOUBLE_CLICK ? Rule::Trigger::DoubleTap : Rule::Trigger::Tap;
            model_.rules_.push_back(rule);
        }
    }
    model_.handlers_[index_].push_back({kind, std::move(groups)});
}

void RuleReader::AddReaction(bool onComplete, Rule rule) {
    // A set of pieces completes in the moment that it starts.
    rule.trigger = onComplete && item_.IsSpine() ? Rule::Trigger::Complete : Rule::Trigger::Start;
    model_.rules_.push_back(std::move(rule));
}

// An empty name asks for any state of the item. Only a spine item can be required to be complete;
// for others that demand is dropped.
Role RuleReader::Needing(int item, const SpineState& state, int pausing) {
    return {.item = item,
            .state = state.name.empty() ? kNone : model_.StateId(item, state.name),
            .complete = state.isComplete && model_.Item(item).IsSpine(),
            .pausing = pausing};
}

// Folds one more change into the role. Hiding wins and sticks, whatever follows; otherwise a named
// animation goes before a pause, and an empty change leaves the role as it was. A play followed by
// a pause at 50 ends as `Pause`, with `nextState` still the played state.
void RuleReader::SetChange(Role& role, const Gameplay::OwnerChange& change) {
    if (change.hide || role.change == Role::Change::Hide) {
        role.change = Role::Change::Hide;
        role.nextState = kNone;
    } else if (!change.play.name.empty()) {
        role.change = Role::Change::Play;
        role.nextState = model_.StateId(role.item, change.play.name);
    } else if (change.pauseAtPercent >= 0) {
        role.change = Role::Change::Pause;
    }
}

void RuleReader::SetCreation(Rule& rule, const std::string& itemName, const std::string& animation, int quantity) {
    const int item = model_.IndexOfItem(itemName);
    // For an item that is absent or has no quantity the rule stays, but creates nothing.
    if (item == kNone || model_.Item(item).CurrentQuantity < 1) return;
    const SpineStateByUpgradeLevelInfo* creation = model_.Item(item).CurrentCreationSpineState();
    // The item's own creation state comes first, then the named animation, and last the state that
    // its first part has at the time of reading.
    const std::string& played = animation.empty() ? model_.Item(item).GetPart(0)->State() : animation;
    rule.createdState = model_.StateId(item, creation ? creation->animationName : played);
    rule.quantity = quantity;
}

// Unlike `AllowsUpgrade`, this takes the level literally, so a negative one is no wildcard, and it
// fails for an item that is not in the kitchen.
bool RuleReader::IsAtUpgrade(const std::string& itemName, int upgradeIndex) const {
    const int item = model_.IndexOfItem(itemName);
    return item != kNone && model_.Item(item).UpgradeIndex == upgradeIndex;
}

}  // namespace drive
