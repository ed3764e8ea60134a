/*
 * Turns a tap on a kitchen part into effects: configured rules either change the state of target
 * parts or send a dish to a customer's bubble. State changes go through RunGroup, which tests the
 * touched part, the target and an optional extra item before ApplyRule alters anything. Serving
 * first finds the part that holds the dish, then Serve completes the bubble's slot and starts the
 * moving food. The remaining methods work on the controller's table of items, among them a routine
 * that polls for automatic serving while the helping hand boost is on.
 */
#include "kitchen/restaurant/restaurant_controller.h"

#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/values/bool_extra.h"
#include "kitchen/item/rule_trace.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "level/customers/caching_food_order.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

using Part = HierachyItemPart;
using ChangeStateRule = SpineStateByInteractionInfo;

constexpr float kAutoServeInterval = 0.25f;

void PlayTapSound(const Part& part) {
    APIManager::Instance()->PlaySound_TapFood(part.TapSound(), 0);
}

void ChangeOwner(Part& touched, bool hideTimer, const OwnerChange& change) {
    if (hideTimer) GeneralResourcesManager::Instance()->HideFoodTimer(touched.Name(), touched.SiblingIndex);
    touched.Apply(change);
}

// The tests stop at the first failure, so the trace names one reason even when several values
// differ. No part is changed here, which lets RunGroup try rule after rule.
bool TouchedPartAllows(const ChangeStateRule& rule, const Part& touched, const RuleTrace& trace) {
    if (!touched.IsParamNullOrStateEquals(rule.thisItemState)) {
        return trace.Refuse("KO trùng ANIM!", "anim đã config: " + rule.thisItemState.ToString(),
                            "anim hiện tại trên game: " + (touched.IsSpine() ? touched.State() : "(ko phải spine)"));
    }
    if (!touched.IsParamNegativeOrUpgradeIndexEquals(rule.thisItemUpgradeIndex)) {
        return trace.Refuse("KO trùng CHỈ SỐ UPGRADE INDEX!",
                            Format("upgrade index đã config: {}", rule.thisItemUpgradeIndex),
                            Format("upgrade index hiện tại: {}", touched.UpgradeIndex()));
    }
    return touched.IsParamNegativeOrSpineSkeletonTimeScaleEquals(rule.thisItemAnimationPausing) ||
           trace.Refuse("KO trùng CHỈ SỐ PAUSING!",
                        Format("chỉ số pausing đã config: {}", rule.thisItemAnimationPausing),
                        Format("chỉ số pausing hiện tại: {}", touched.SpineSkeletonTimeScale()));
}

bool TargetPartAllows(const ChangeStateRule& rule, const Part& target, const RuleTrace& trace) {
    if (!target.IsParamNullOrStateEquals(rule.targetAnim_From)) {
        return trace.Refuse(
            "KO trùng ANIM! (của TARGET)", "anim (TARGET) đã config: " + rule.targetAnim_From,
            "anim (TARGET) hiện tại trên game: " + (target.IsSpine() ? target.State() : "(target ko phải spine)"));
    }
    if (!target.IsParamNegativeOrSpineSkeletonTimeScaleEquals(rule.targetAnimationPausing)) {
        return trace.Refuse("KO trùng CHỈ SỐ PAUSING! (của TARGET)",
                            Format("chỉ số pausing (TARGET) đã config: {}", rule.targetAnimationPausing),
                            Format("chỉ số pausing hiện tại (TARGET): {}", target.SpineSkeletonTimeScale()));
    }
    return GeneralResourcesManager::Instance()->FoodTimerInState(target.Name(), target.SiblingIndex,
                                                                 rule.whenFoodTimerInState) ||
           trace.Refuse("KO trùng TIMER STATE! (của TARGET)",
                        "timer (TARGET) đã config: " + EnumName(rule.whenFoodTimerInState));
}

// Without an extra item the rule passes. With one, the index must match exactly: a rule set to 1
// refuses an extra item at 0 or 2.
bool ExtraItemAllows(const ChangeStateRule& rule, const HierachyItem* extra, const RuleTrace& trace) {
    return !extra || extra->UpgradeIndex == rule.extraItemUpgradeIndex ||
           trace.Refuse("KO trùng CHỈ SỐ UPGRADE INDEX của Extra Item: !" + extra->Name,
                        Format("upgrade index đã config của extraItem: {}", rule.extraItemUpgradeIndex),
                        Format("upgrade index hiện tại của extraItem: {}", extra->UpgradeIndex));
}

void PostHandle(const ChangeStateRule& rule, Part& touched) {
    ChangeOwner(touched, rule.hideOwnerTimerAfter,
                {rule.hideWhenChangeState, rule.ownerPlayAnimationAfter, rule.pauseAndSetOwnerPoseAtPercentAfter});
}

// The order matters when touched and target are the same part: the before steps act on it first,
// then the new state, then the after steps, so a later step can override an earlier one.
void ApplyRule(const ChangeStateRule& rule, Part& touched, Part& target, bool withAfterSteps) {
    if (rule.targetItemName == RestaurantController::kTrashItemName) {
        GameplayManager::Instance()->LastTrashPart = &touched;
    }
    ChangeOwner(
        touched, rule.hideOwnerTimerBefore,
        {rule.hideOwnerWhenChangeStateBefore, rule.ownerPlayAnimationBefore, rule.pauseAndSetOwnerPoseAtPercentBefore});
    // An empty target animation leaves the target's state alone, and then no tap sound plays. A
    // SetState that returns false also keeps the tap silent.
    const bool changed = !rule.targetAniName_To.empty() && target.SetState(rule.targetAniName_To, rule.isLoop, false);
    if (withAfterSteps) PostHandle(rule, touched);
    if (changed) PlayTapSound(touched);
}

// Without runAllParts the first rule that fits ends the search, and the whole rule list is tested
// on one target before the next is looked at. With runAllParts the scan goes on even for the same
// target, so a later rule is tested against the states that earlier ones left. Returns whether a
// rule was applied.
bool RunGroup(const std::vector<ChangeStateRule>& rules, Part& touched, const std::vector<Part*>& targets,
              const HierachyItem* extra, bool runAllParts) {
    const ChangeStateRule* lastApplied = nullptr;
    for (Part* target : targets) {
        for (int index = 0; index < Count(rules); ++index) {
            const ChangeStateRule& rule = rules[index];
            const RuleTrace trace("InteractToChangeState", DeveloperSeam::TracedRule::InteractToChangeState,
                                  touched.Name(), index, *target);
            if (!TouchedPartAllows(rule, touched, trace) || !TargetPartAllows(rule, *target, trace) ||
                !ExtraItemAllows(rule, extra, trace)) {
                continue;
            }
            trace.Succeed();
            ApplyRule(rule, touched, *target, !runAllParts);
            if (!runAllParts) return true;
            lastApplied = &rule;
        }
    }
    // The after steps were held back during the scan and now run once, from the last rule applied.
    // If three targets match one rule each, the before steps run three times and the after steps
    // once, so the touched part does not enter its after state while later targets are still being
    // tested.
    if (lastApplied) PostHandle(*lastApplied, touched);
    return lastApplied != nullptr;
}

bool IsHelpingHandAtWork() {
    return GameplayManager::LevelStarted && GameplayManager::Instance()->IsUsingBoost_HelpingHand_AutoServe &&
           !TutorialManager::HasTutorial() &&
           GameplayManager::IsPausedOrStoppedAllMotions == Vostrel::BOOL_EXTRA::FALSE;
}

}  // namespace

// Groups are tried in their stored order, and the first one in which a rule applies ends the call.
// runAllParts widens the search within that group, not to later ones.
bool RestaurantController::OnInteractToChangeState(Part& touched, const ChangeStateGroups& groups,
                                                   const std::string& extraItemName, bool runAllParts) {
    const HierachyItem* extra = TryGetHierachyItem(extraItemName);
    for (const auto& [targetName, rules] : groups) {
        // An empty target name makes the touched part its own target. The list is gathered before
        // the group's rules run, so a part that a rule hides stays in it for the rest of the scan.
        const std::vector<Part*> targets =
            targetName.empty() ? std::vector{&touched} : GetHierachyItem(targetName).FindActives(true);
        if (RunGroup(rules, touched, targets, extra, runAllParts)) return true;
    }
    return false;
}

bool RestaurantController::OnInteractToServe(const std::string& itemName, Part& touched, USER_INTERACTION_TYPE kind) {
    // A null result means that the rule does not fit the present animation and the next may be
    // tried, whereas an owner name that matches no item throws. The lookup runs only for rules of
    // the requested interaction type, so a wrong name goes unnoticed until that type occurs.
    const auto findOwner = [&](const InteractToServeInfo& rule) -> Part* {
        if (rule.ownerName.empty()) return touched.IsParamNullOrStateEquals(rule.ownerAnimation) ? &touched : nullptr;
        if (const HierachyItem* owner = TryGetHierachyItem(rule.ownerName)) {
            return owner->FindActive(true, rule.ownerAnimation);
        }
        throw Error(
            Format("OnInteractToServe, not found ownerName: {} when clicked item: {}", rule.ownerName, itemName));
    };
    for (const InteractToServeInfo& rule : rawContainers_s.at(itemName)->interactToServeData.value().interactions) {
        Part* owner = rule.type == kind ? findOwner(rule) : nullptr;
        // An earlier handler of the same tap may have moved the dish elsewhere.
        if (!owner || !owner->IsActive() || !Serve(rule.serveItemName, owner->ServeStartWorldPosition())) continue;
        // Runs after Serve, which was given the owner's position before this step can hide the
        // owner or change its animation.
        owner->Apply({rule.hideOwnerWhenServe, rule.ownerPlayAnimationWhenServe});
        PlayTapSound(touched);
        return true;
    }
    return false;
}

bool RestaurantController::Serve(const std::string& dishName, Vec3 start) {
    OrderFoodPanel* bubble = nullptr;
    int slot = -1;
    // The callback fills bubble and slot. If it is not called, bubble stays null and Serve returns
    // false before any effect, so OnInteractToServe can go on to another rule.
    CustomersManager::Instance()->FindPanel(dishName, [&](OrderFoodPanel* found, int index) {
        bubble = found;
        slot = index;
    });
    if (!bubble) return false;

    const Vec3 end = bubble->GetTransformItem(slot)->Position();
    bubble->SetCompleteItem(slot, dishName, /*handleCombo=*/true, /*useByTutorial=*/false,
                            /*delayEffectCheckDone=*/true);
    CachingFoodOrder::Instance()->CreateFoodToMove(dishName, start, end, nullptr);
    APIManager::Instance()->PlaySound(TypeAudio::Tap_To_Serve);
    TutorialManager::OnAfterServe(dishName);
    return true;
}

// A missing container throws, while a linked item that cannot be found is passed over. The item
// must have couple data.
void RestaurantController::OnCoupleActive(bool active, const std::string& itemName) {
    const RestaurantItemComponentsContainer* container = FindContainer(itemName);
    if (!container) {
        throw ExceptionMan::GetException_File(LoadRestaurantManager::path,
                                              {"OnCoupleActive", "Not found item", itemName});
    }
    const CoupleInfo& link = container->coupleData.value().info;
    if (HierachyItem* linked = TryGetHierachyItem(link.linkedItemName)) {
        linked->SetActive(active, link.indexOfLinkedItemName);
    }
}

std::optional<Vec3> RestaurantController::GetTrashItem() const {
    const HierachyItem* trash = TryGetHierachyItem(kTrashItemName);
    return trash ? std::optional(trash->GetPart(0)->ServeStartWorldPosition()) : std::nullopt;
}

void RestaurantController::PerformBoostIcons(IMAGE_MEANING_TYPE type, bool show) {
    for (const auto& [name, icon] : hierachyItems_s) {
        const std::optional<ImageMeaningData>& data = icon->Container().imageMeaningData;
        if (!data || data->meaning.type != type) continue;
        const std::string& reference = data->meaning.referenceItem;
        // Hiding ignores the reference item. Showing depends on it: in endless play it needs at
        // least one active part, otherwise it must be unlocked. An icon that fails this test keeps
        // its present state.
        if (!show) {
            icon->SetActiveAll(false, true);
        } else if (GameplayManager::IsEndless ? GetActiveCount(reference) > 0 : IsUnlockedItem(reference)) {
            icon->SetActive(true, GetMaxNumberCanCreateNow(name, icon->CurrentQuantity), true);
        }
    }
}

void RestaurantController::CheckAndHideAllTimersWhenUsingBoostNoBurnt() {
    for (const auto& [name, item] : hierachyItems_s) item->CheckAndHideAllTimersWhenUsingBoostNoBurnt();
}

void RestaurantController::ResetAllItemsToCookedAnimation(bool resetBurntToCooked) {
    for (const auto& [name, item] : hierachyItems_s) item->ResetAllPartsToCookedAnimation(resetBurntToCooked);
}

void RestaurantController::UpdateTimeCombo() {
    UIManager::Instance()->UpdateBoostCombo(true, true);
}

void RestaurantController::OnEnable() {
    StartRoutine(AutoServe());
}

Routine RestaurantController::AutoServe() {
    while (true) {
        // Waiting comes first, so the continue below returns to a wait instead of spinning, and a
        // pause suspends serving without ending the routine.
        co_await WaitSeconds(kAutoServeInterval);
        if (!IsHelpingHandAtWork()) continue;
        for (const auto& [name, item] : hierachyItems_s) item->CheckForAutoServing();
    }
}

}  // namespace Gameplay
