/*
 * Builds a kitchen item's parts from its scene nodes, hooks up its components' handlers, and then
 * shows, hides and animates those parts. The constructor does the building and the hooking up
 * once; OnSetupLevel then works out how many positions to show and which creation state applies.
 * Later calls pick parts by index, by count, or by visibility and state. They all work on the one
 * list of parts, which is kept in position order, and on the settings in the shared container.
 */
#include "kitchen/item/hierachy_item.h"

#include "data/config/upgrade_data.h"
#include "foundation/countdowns/tween_tag.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/values/bool_extra.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Gameplay {

using Vostrel::BOOL_EXTRA;

// The parts must exist before the components are set up, because SetupComponents ends by
// registering events on each part. An error in either step leaves the constructor, so no
// half-built item remains.
HierachyItem::HierachyItem(std::string name, Ref<Node> go, RestaurantController& controller,
                           std::shared_ptr<RestaurantItemComponentsContainer> container)
    : Name(std::move(name)), controller_s(controller), container_s(std::move(container)) {
    BuildParts(go);
    SetupComponents();
}

void HierachyItem::BuildParts(Ref<Node> go) {
    const RestaurantItemData& data = ItemData();
    // With one position the node itself is the part. Otherwise its children are, and their number,
    // not GetTotalPositions, decides how many parts there are.
    const std::vector<Ref<Node>> nodes = data.GetTotalPositions() == 1 ? std::vector{go} : go->Children();
    const int total = engine::Count(nodes);

    // The holder may list its positions backwards; the parts are kept in position order either way.
    for (int child = 0; child < total; ++child) {
        // With three children in inverse order, child 0 gets index 2, child 1 gets 1 and child 2
        // gets 0. The list is then filled as 2, 1, 0 and reversed at the end, so that parts[i] is
        // the part with index i.
        const int index = data.inverveOrder ? total - 1 - child : child;
        const Ref<Node>& node = nodes[child];
        parts.push_back(Make<Part>(node, *this, index, data.notSetToSetupPoseWhenPlayAnim));
        if (data.touchAreas.empty()) continue;
        if (!IsIndexIn(data.touchAreas, index)) {
            // An empty list means that no touch areas are wanted, but a list that is too short is
            // an error: three nodes with two areas throw at index 2. Surplus areas are ignored.
            throw ExceptionMan::GetException_File(
                LoadRestaurantManager::path,
                {"Overflow index of Touch Area", "Item: " + Name, Format("Total child: {}", data.touchAreas.size()),
                 Format("You used wrong index: {}", index)});
        }
        // The area is chosen by position index and not by child order, so an inverted holder still
        // gives each position its own area.
        data.touchAreas[index].ApplyToGo(Instantiate(GeneralResourcesManager::Instance()->TouchAreaGo, node));
    }
    if (data.inverveOrder) std::reverse(parts.begin(), parts.end());
}

void HierachyItem::SetupComponents() {
    using namespace ComponentKey;
    // One table serves all items. Components that only supply data, such as SamePosition, have no
    // entry because other methods read them where they need them.
    static const std::map<std::string_view, void (HierachyItem::*)()> kSetups = {
        {kRestaurantItem, &HierachyItem::Setup_RestaurantItemData},
        {kCreateOtherItemWhenChangeState, &HierachyItem::Setup_CreateOtherItemWhenChangeStateData},
        {kCreationSpineState, &HierachyItem::Setup_CreationSpineStateData},
        {kInteractToChangeState, &HierachyItem::Setup_InteractToChangeStateData},
        {kInteractToCreateOtherItem, &HierachyItem::Setup_InteractToCreateOtherItemData},
        {kInteractToHide, &HierachyItem::Setup_InteractToHideData},
        {kInteractToServe, &HierachyItem::Setup_InteractToServeData},
        {kStateFlow, &HierachyItem::Setup_StateFlowData},
        {kShowFoodTimer, &HierachyItem::Setup_ShowFoodTimerData},
        {kChangeStateToChangeState, &HierachyItem::Setup_ChangeStateToChangeStateData},
        {kAnimationMeaning, &HierachyItem::Setup_AnimationMeaningData},
        {kCouple, &HierachyItem::Setup_CoupleData},
        {kCollectionItem, &HierachyItem::Setup_CollectionItem},
        {kDrinkFall, &HierachyItem::Setup_DrinkFallData},
        {kSpineComplete, &HierachyItem::Setup_SpineCompleteData},
        {kSoundMaster, &HierachyItem::Setup_SoundMasterData},
        {kImageByLevel, &HierachyItem::Setup_ImageByLevelData},
        {kSmokeItem, &HierachyItem::Setup_SmokeItemData},
    };
    // Hooks run their handlers in the order added, so the order of this list decides which
    // component reacts first. A key listed twice would add its handlers twice, and a key without a
    // setup is passed over.
    for (const std::string& key : container_s->componentOrderList) {
        if (const auto setup = kSetups.find(key); setup != kSetups.end()) (this->*setup->second)();
    }

    // This has to wait for the setups above, since they are what fills the tap hooks. Each part is
    // then given only the kinds of tap that some handler listens for.
    const bool takesTaps = !onPointerDown.Empty() || !onClick.Empty() || !onDoubleClick.Empty();
    for (Part* part : parts) {
        if (takesTaps) {
            part->AddClickEvents(!onClick.Empty(), !onDoubleClick.Empty(), !onPointerDown.Empty(),
                                 ItemData().doubleClickHasDelay);
        }
        part->RegisterEvents();
    }
}

void HierachyItem::Setup_RestaurantItemData() {
    const float delay = ItemData().delayAtCreateItemAtRootActive;
    if (delay <= 0) return;
    // The part already counts as active during the wait; only its skeleton is invisible. With a
    // delay of 0.3 it becomes active at alpha 0 and gets alpha 1 after 0.3 seconds of real time.
    // The callback holds the part by reference, so the part must outlive the wait.
    onBeforeActive.Add([delay](Part& part) {
        part.SetSpineAlpha(0);
        Tween::Delay(delay, [&part] { part.SetSpineAlpha(1); }).SetRealTime().SetTarget(part);
    });
}

void HierachyItem::Setup_CoupleData() {
    onBeforeActive.Add([this](Part&) { controller_s->OnCoupleActive(true, Name); });
    onBeforeInactive.Add([this](Part&) { controller_s->OnCoupleActive(false, Name); });
}

// IsActive(index) and the SetActive overload that takes an index go through here, so they throw
// for a bad index as well.
HierachyItemPart* HierachyItem::GetPart(int index) const {
    if (IsIndexIn(parts, index)) return parts[index];
    throw ExceptionMan::GetException_File(
        LoadRestaurantManager::path,
        {"GetPart", Format("{} is out of index: {}", Name, index), Format("Total is: {}", Count())});
}

int HierachyItem::ActiveCount() const {
    return CountIf(parts, [](const Part* part) { return part->IsActive(); });
}

// Parts are tried in position order, so the lowest matching index wins. The result is null when no
// part fits.
HierachyItemPart* HierachyItem::FindActive(bool active, const SpineState& state) const {
    for (Part* part : parts) {
        if (part->IsActive() == active && part->IsParamNullOrStateEquals(state)) return part;
    }
    return nullptr;
}

// The pointers are borrowed from the item, which goes on owning the parts.
std::vector<HierachyItemPart*> HierachyItem::FindActives(bool active, const std::vector<SpineState>& states) const {
    std::vector<Part*> found;
    for (Part* part : parts) {
        if (part->IsActive() == active && part->IsParamNullOrStateEquals(states)) found.push_back(part);
    }
    return found;
}

std::string HierachyItem::TapSound() const {
    return container_s->soundMaster ? container_s->soundMaster->soundName : "";
}

std::string HierachyItem::GetSpineInfo(int index) const {
    return IsIndexIn(parts, index) ? parts[index]->SpineInfo() : Format("not has sibIdx = {}", index);
}

// The quantity comes first because CheckAndUnlock shows that many parts. The creation state comes
// after the parts are shown, since it is applied only to visible ones.
void HierachyItem::OnSetupLevel(const std::vector<UpgradeData>* upgradeDatas) {
    const std::optional<CreationConditionsData>& conditions = container_s->creationConditionsData;
    CurrentQuantity = conditions ? conditions->GetCurrentQuantity(Name) : Count();
    CheckAndUnlock(upgradeDatas);
    UpgradeIndex = RestaurantUpgradeManager::GetUpgradeIndex(Name);
    if (DeveloperSeam::IsSet(DeveloperSeam::Switch::LogUpgradeIndex)) {
        Log::Info(Format("Upgrade Index of {} | {}", Name, UpgradeIndex));
    }
    UpdateCookTime();
    CheckAndSetCurrentCreationSpineState();
    onSetupLevelActions.Raise();
}

void HierachyItem::CheckAndUnlock(const std::vector<UpgradeData>* upgradeDatas) {
    // A locked item, or one that is not created with the scene, gets a count of 0, which hides all
    // its parts.
    const bool shown = controller_s->IsUnlocked(Name, upgradeDatas) && ItemData().createdWhenLoadScene;
    SetActiveFirstParts(shown ? CurrentQuantity : 0, true);
}

// Touches every part: with a count of 3 and five parts, indexes 0 to 2 are shown and 3 and 4 are
// hidden.
void HierachyItem::SetActiveFirstParts(int count, bool withEvents) {
    for (Part* part : parts) part->SetActive(part->SiblingIndex < count, withEvents);
}

// Touches only the first `count` parts and leaves the rest as they are, unlike
// SetActiveFirstParts. A count above the number of parts is cut down to it.
void HierachyItem::SetActive(bool active, int count, bool withEvents) {
    for (int i = 0; i < std::min(count, Count()); ++i) parts[i]->SetActive(active, withEvents);
}

void HierachyItem::SetActiveAndPlayAtIndex(int index, const std::string& animation, bool loop) {
    // With two arguments the number is an index, with three it is a count. The part is activated
    // before its animation is set, so that a creation state applied on activation does not replace
    // the requested one.
    SetActive(true, index);
    GetPart(index)->SetState(animation, loop, false);
}

HierachyItemPart* HierachyItem::InverseActive(bool current, int count, bool withEvents, const PlaySpine& play) {
    // Items that share places with others may use only the positions that this level offers; the
    // rest may use all their parts.
    const int bound = container_s->samePositionData ? std::min(CurrentQuantity, Count()) : Count();
    Part* part = nullptr;
    for (int index = 0; index < bound && count > 0; ++index) {
        // Occupied places matter only when showing parts, so hiding skips this check. USELESS, the
        // answer for an item without sharing rules, lets the part through.
        if (!current && CanCreateWhenSamePosition(index) == BOOL_EXTRA::FALSE) continue;
        part = parts[index];
        // The part is remembered before this test, so a result that is not null does not prove
        // that anything was flipped. If all three parts are already visible, a request to show one
        // returns the third part unchanged.
        if (part->IsActive() != current) continue;
        CheckAndSetStateWithDelayAtCreateItem(play, *part);
        part->SetActive(!current, withEvents);
        APIManager::Instance()->PlaySound_TapFood(TapSound(), 0);
        --count;
    }
    return part;
}

void HierachyItem::CheckAndSetStateWithDelayAtCreateItem(const PlaySpine& play, Part& part) {
    // An empty name means that the caller wants no state change, and then the delay is skipped
    // too.
    if (play.name.empty()) return;
    part.SetState(play, false);
    const float delay = ItemData().delayAtCreateItem;
    if (delay <= 0) return;
    part.SetSpineAlpha(0);
    Tween::Delay(delay, [&part] { part.SetSpineAlpha(1); }).SetTag(TWEEN_TAG::GAMEPLAY).SetTarget(part);
}

BOOL_EXTRA HierachyItem::CanCreateWhenSamePosition(int index) const {
    if (!container_s->samePositionData) return BOOL_EXTRA::USELESS;
    // A place without an entry here is free. Where there is one, a single visible neighbour is
    // enough to block it, and each neighbour's index must exist in the other item, because
    // IsActive throws otherwise.
    const SamePositionInfo* place =
        FindIf(container_s->samePositionData->infos, [&](const SamePositionInfo& info) { return info.index == index; });
    const bool taken = place && AnyOf(place->withs, [this](const SamePositionWith& with) {
                           return controller_s->GetHierachyItem(with.itemName).IsActive(with.index);
                       });
    return taken ? BOOL_EXTRA::FALSE : BOOL_EXTRA::TRUE;
}

bool HierachyItem::SetState(const SpineState& from, const std::string& to, bool loop, bool clearTrack) {
    Part* part = FindActive(true, from);
    if (part) part->SetState(to, loop, clearTrack);
    return part != nullptr;
}

bool HierachyItem::SetState(const SpineState& from, int index, const std::string& to, bool loop, bool clearTrack) {
    if (index == kFirstMatchingPart) return SetState(from, to, loop, clearTrack);
    if (index == kAllParts) return SetStateAllParts(from, to, clearTrack);
    // The range check comes first because IsActive throws for a bad index; here such an index just
    // gives false.
    if (!IsIndexIn(parts, index) || !IsActive(index) || !parts[index]->IsParamNullOrStateEquals(from)) return false;
    parts[index]->SetState(to, loop, clearTrack);
    return true;
}

bool HierachyItem::SetStateAllParts(const SpineState& from, const std::string& to, bool clearTrack) {
    // The matches are collected before the first change, so handlers set off by one part's change
    // cannot alter which parts receive it.
    const std::vector<Part*> matching = FindActives(true, {from});
    for (Part* part : matching) part->SetState(to, false, clearTrack);
    return !matching.empty();
}

}  // namespace Gameplay
