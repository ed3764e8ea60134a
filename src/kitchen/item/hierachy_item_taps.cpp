/*
 * Connects taps on an item's parts to the rules in its configuration. The Setup methods add
 * handlers to three hooks, one for each kind of tap, and OnTap raises a hook for the tapped part.
 * The handlers pass serving and state changes to the restaurant controller, while hiding and
 * creating are worked out here. Create rules are tried in their configured order, and the first
 * that AllowsCreating accepts is carried out. CheckForAutoServing serves parts without a tap once
 * they have been left unchanged long enough.
 */
#include "kitchen/item/hierachy_item.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/item/rule_trace.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {
namespace {

using enum USER_INTERACTION_TYPE;

// The Setup loops use HookOf's result for these kinds without a null check, so a kind added here
// also needs its own case in HookOf.
constexpr USER_INTERACTION_TYPE kTapKinds[] = {CLICK, DOUBLE_CLICK, POINTER_DOWN};
constexpr float kDebugAutoServeDelay = 0.5f;

template <class Rule>
bool HasRuleFor(const std::vector<Rule>& rules, USER_INTERACTION_TYPE kind) {
    return AnyOf(rules, [kind](const Rule& rule) { return rule.type == kind; });
}

// Debug runs use the fixed delay and do not need the global table; other runs throw without it.
float AutoServeDelay() {
    if (DeveloperSeam::IsDebugRun()) return kDebugAutoServeDelay;
    const std::shared_ptr<TableGlobal>& table = GameConfigManager::Instance()->tableGlobal;
    if (!table) throw Error("[Can not get value: delayAutoServeBoost, GameConfigManager.Instance.tableGlobal is null!");
    return table->delayAutoServeBoost;
}

}  // namespace

// Null for a kind that has no hook. Setup_InteractToHideData passes kinds straight from the
// configuration and therefore checks for it.
HierachyItem::TapHook* HierachyItem::HookOf(USER_INTERACTION_TYPE kind) {
    switch (kind) {
        case CLICK:
            return &onClick;
        case DOUBLE_CLICK:
            return &onDoubleClick;
        case POINTER_DOWN:
            return &onPointerDown;
        default:
            return nullptr;
    }
}

void HierachyItem::OnTap(const TapHook& hook, Part& part) {
    hook.Raise(part);
    if (ItemData().clickEffect) part.PlayClickEffect();
}

Action HierachyItem::GetAction(USER_INTERACTION_TYPE kind, int partIndex, Part* part) {
    return Bind([this, kind, partIndex, given = Ref<Part>(part)] {
        if (kind != CLICK && kind != DOUBLE_CLICK) return;
        // The part is settled when the action runs, not when it is made: the given one if there is
        // one, otherwise the one at partIndex.
        Part& tapped = given ? *given : *GetPart(partIndex);
        if (kind == DOUBLE_CLICK) return OnDoubleClick(tapped);
        // A click counts as a pointer-down as soon as the item has pointer-down handlers. Its
        // click handlers are then not raised by this action.
        onPointerDown.Empty() ? OnClick(tapped) : OnPointerDown(tapped);
    });
}

void HierachyItem::CheckForAutoServing() {
    const std::optional<InteractToServeData>& serving = container_s->interactToServeData;
    if (!serving) return;
    // The latest moment at which a part may have changed and still be served now. With a delay of
    // 0.5 seconds, a part that changed 0.3 seconds ago is skipped and one that changed 0.6 seconds
    // ago is served.
    const int64_t settledBy = DateTime::Now().Ticks() - static_cast<int64_t>(AutoServeDelay() * Clock::kTicksPerSecond);
    for (Part* part : parts) {
        if (!part->IsActive() || part->AfterActiveOrChangeStateTick > settledBy) continue;
        // Serves as if by POINTER_DOWN, whichever kinds the item's own serve rules name. The call
        // goes straight to the controller, so the hook is raised separately, and only after a
        // successful serve with the setting on.
        const bool served = controller_s->OnInteractToServe(Name, *part, POINTER_DOWN);
        if (served && serving->triggerOnPointerDownAfterServeSuccessWhenUsingAutoServeBoost) onPointerDown.Raise(*part);
    }
}

void HierachyItem::Setup_InteractToChangeStateData() {
    // Takes the data out of the container, so a second call finds nothing and adds no second set
    // of handlers.
    const std::optional<InteractToChangeStateData> data = std::exchange(container_s->interactToChangeStateData, {});
    if (!data) return;
    changeStateRules.extraItemName = data->extraItemName;
    changeStateRules.runAllParts = data->runAllParts;
    for (const SpineStateByInteractionInfo& rule : data->interactions) {
        // Grouped by tap kind and then by target item; rules that share both keep their configured
        // order.
        changeStateRules.byTapKind[rule.type][rule.targetItemName].push_back(rule);
    }
    for (const USER_INTERACTION_TYPE kind : kTapKinds) {
        if (!changeStateRules.byTapKind.contains(kind)) continue;
        // The handler reads changeStateRules at the time of the tap. The rules have to live in
        // that member, because `data` is gone when this method returns.
        HookOf(kind)->Add([this, kind](Part& part) {
            controller_s->OnInteractToChangeState(part, changeStateRules.byTapKind.at(kind),
                                                  changeStateRules.extraItemName, changeStateRules.runAllParts);
        });
    }
}

// interactToServeData must be present. Each tap kind gets one handler however many rules name it,
// so one tap asks the controller to serve once.
void HierachyItem::Setup_InteractToServeData() {
    for (const USER_INTERACTION_TYPE kind : kTapKinds) {
        if (!HasRuleFor(container_s->interactToServeData->interactions, kind)) continue;
        HookOf(kind)->Add([this, kind](Part& part) { controller_s->OnInteractToServe(Name, part, kind); });
    }
}

void HierachyItem::Setup_InteractToHideData() {
    for (const HideByInteractionInfo& rule : container_s->interactToHideData->interactions) {
        TapHook* hook = HookOf(rule.type);
        if (!hook) continue;
        // Each rule gets its own handler and is captured by value, so the handler does not depend
        // on the configuration list staying in place.
        hook->Add([this, rule](Part& part) {
            if (!part.IsParamNullOrStateEquals(rule.animation)) return;
            part.SetActive(false, true);
            APIManager::Instance()->PlaySound_TapFood(TapSound(), 0);
            if (rule.isTrash) GameplayManager::Instance()->OnTrashed(&part);
        });
    }
}

void HierachyItem::Setup_InteractToCreateOtherItemData() {
    const InteractToCreateOtherItemData& data = *container_s->interactToCreateOtherItemData;
    for (const USER_INTERACTION_TYPE kind : kTapKinds) {
        if (!HasRuleFor(data.interactions, kind)) continue;
        // Whether the tap acts on the tapped part or on the parts of another item is decided once,
        // at setup.
        if (data.clickTargetItem.empty()) {
            HookOf(kind)->Add([this, kind](Part& part) { CreateFromPart(part, kind); });
        } else {
            HookOf(kind)->Add([this, kind](Part& part) { CreateFromTargetItem(part, kind); });
        }
    }
}

void HierachyItem::CreateFromTargetItem(const Part& tapped, USER_INTERACTION_TYPE kind) {
    const InteractToCreateOtherItemData& data = *container_s->interactToCreateOtherItemData;
    // The target is looked up at each tap, so a wrong name throws on the tap and not while the
    // handlers are added.
    const HierachyItem* target = controller_s->TryGetHierachyItem(data.clickTargetItem);
    if (!target) {
        throw ExceptionMan::GetException(Format(
            "[InteractToCreateOtherItem] not found 'clickTargetItem' {} when setup {}", data.clickTargetItem, Name));
    }
    // The list depends on the item's upgrade and on which part was tapped. Without a list, or with
    // an empty one, all the target's parts are candidates.
    const Vostrel::IntArray* listed = data.GetRunPart(UpgradeIndex, tapped.SiblingIndex);
    if (listed && !listed->items.empty()) {
        // AnyOf is called for what its test does: CreateFromPart returns true for the part that
        // created something, which settles the search.
        AnyOf(listed->items, [&](int index) { return CreateFromPart(*target->GetPart(index), kind); });
    } else {
        AnyOf(target->Parts(), [&](Part* part) { return CreateFromPart(*part, kind); });
    }
}

// Returns true once a rule has been carried out, and false for an inactive part or when no rule
// fits.
bool HierachyItem::CreateFromPart(Part& part, USER_INTERACTION_TYPE kind) {
    if (!part.IsActive()) return false;
    const Ref<GeneralResourcesManager> timers = GeneralResourcesManager::Instance();
    int ruleIndex = 0;
    for (const CreateItemByInteractionInfo& rule : container_s->interactToCreateOtherItemData->interactions) {
        // The index advances only for rules of this tap kind. With rules for CLICK, POINTER_DOWN
        // and CLICK, a click gives the last one index 1.
        if (rule.type != kind || !AllowsCreating(rule, ruleIndex++, part)) continue;
        // The timer may be hidden only now, since AllowsCreating has just tested its state.
        if (rule.hideTimerBeforeCreating) timers->HideFoodTimer(Name, part.SiblingIndex);
        part.Apply({rule.hideOwnerBeforeCreating, rule.playAnimationBeforeCreating,
                    rule.pauseAndSetOwnerPoseAtPercentBeforeCreating});
        controller_s->CreateItem(rule.itemName, rule.quantity, rule.playAnimation);
        if (rule.hideTimer) timers->HideFoodTimer(Name, part.SiblingIndex);
        part.Apply({rule.hideOwnerAfterCreating, rule.playAnimationAfterCreating,
                    rule.pauseAndSetOwnerPoseAtPercentAfterCreating});
        return true;
    }
    return false;
}

// All conditions must hold. The first that fails is reported through the trace, whose Refuse
// returns false, so later ones are not evaluated.
bool HierachyItem::AllowsCreating(const CreateItemByInteractionInfo& rule, int ruleIndex, const Part& part) const {
    const RuleTrace trace("InteractToCreateOtherItem", DeveloperSeam::TracedRule::InteractToCreateOtherItem, Name,
                          ruleIndex, part);
    if (!GeneralResourcesManager::Instance()->FoodTimerInState(Name, part.SiblingIndex, rule.whenFoodTimerInState)) {
        return trace.Refuse("KO trùng TIMER STATE!", rule.whenFoodTimerInState);
    }
    if (rule.baseOnOtherItem) {
        const int upgradeIndex = controller_s->GetHierachyItem(rule.baseOnItemName).UpgradeIndex;
        if (upgradeIndex != rule.baseOnUpgradeIndex) {
            return trace.Refuse(Format("KO trùng Upgrade Index của {}!", rule.baseOnItemName), rule.baseOnUpgradeIndex,
                                upgradeIndex);
        }
    }
    if (!part.IsParamNullOrStateEquals(rule.ownerAnimationName)) {
        return trace.Refuse("KO trùng ANIM!", rule.ownerAnimationName, part.State());
    }
    if (rule.ownerAnimationCompleted && !part.IsAnimationComplete()) {
        return trace.Refuse("KO trùng ownerAnimationCompleted!", true, false);
    }
    if (!part.IsParamNegativeOrUpgradeIndexEquals(rule.ownerUpgradeIndex)) {
        return trace.Refuse("KO trùng CHỈ SỐ UPGRADE INDEX!", rule.ownerUpgradeIndex, part.UpgradeIndex());
    }
    if (!part.IsParamNegativeOrSpineSkeletonTimeScaleEquals(rule.ownerAnimationPausing)) {
        return trace.Refuse("KO trùng CHỈ SỐ PAUSING!", rule.ownerAnimationPausing, part.SpineSkeletonTimeScale());
    }
    // Without preChecking the rule passes even if the item to create has no free part. With it,
    // HasInactiveCurrentQuantity must hold, and only a failure reaches Refuse.
    if (!rule.preChecking) return true;
    const HierachyItem& created = controller_s->GetHierachyItem(rule.itemName);
    return created.HasInactiveCurrentQuantity() ||
           trace.Refuse("preChecking!", created.CurrentQuantity, created.ActiveCount());
}

}  // namespace Gameplay
