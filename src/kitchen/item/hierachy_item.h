#pragma once

#include <set>

#include "foundation/values/bool_extra.h"
#include "kitchen/definition/restaurant_item_components_container.h"
#include "kitchen/item/hierachy_item_part.h"
#include "level/tutorial/tutorial_step.h"

struct UpgradeData;

namespace Gameplay {

class RestaurantController;

// Handlers that run in the order added. Unlike an Event it lets an error through, which stops the tap or the build.
template <class... Args>
class Hook {
public:
    void Add(Callback<Args...> handler) { handlers_.push_back(std::move(handler)); }
    bool Empty() const { return handlers_.empty(); }
    void Raise(Args... args) const {
        for (const Callback<Args...>& handler : handlers_) handler(args...);
    }

private:
    std::vector<Callback<Args...>> handlers_;
};

// One object of a kitchen, such as a stove or a row of plates, with a part for each of its positions. It has no
// behaviour of its own: each of its components adds handlers to its hooks when it is built.
class HierachyItem : public Object {
public:
    using Part = HierachyItemPart;

    // Stand for a position in SetState.
    static constexpr int kFirstMatchingPart = -1;
    static constexpr int kAllParts = -2;

    // The change-state component, grouped for dispatch.
    struct ChangeStateRules {
        std::map<USER_INTERACTION_TYPE, ChangeStateGroups> byTapKind;
        std::string extraItemName;
        bool runAllParts = false;
    };

    // `go` is the only part's node, or the holder of one node for each part.
    HierachyItem(std::string name, Ref<Node> go, RestaurantController& controller,
                 std::shared_ptr<RestaurantItemComponentsContainer> container);

    // --- Structure (hierachy_item.cpp) ---

    const RestaurantItemComponentsContainer& Container() const { return *container_s; }
    const RestaurantItemData& ItemData() const { return container_s->restaurantItemData.value(); }
    const std::vector<Shared<Part>>& Parts() const { return parts; }
    int Count() const { return engine::Count(parts); }
    // Throws for an index that the item does not have.
    Part* GetPart(int index) const;
    bool IsActive(int index) const { return GetPart(index)->IsActive(); }
    int ActiveCount() const;
    int InactiveCount() const { return Count() - ActiveCount(); }
    bool HasInactiveCurrentQuantity() const { return ActiveCount() < CurrentQuantity; }
    Part* FindActive(bool active, const SpineState& state = {}) const;
    std::vector<Part*> FindActives(bool active, const std::vector<SpineState>& states = {}) const;
    bool IsSpine() const { return !parts.empty() && parts.front()->IsSpine(); }
    bool IsCollecitonItem() const { return container_s->collectionItemData.has_value(); }
    std::string TapSound() const;
    std::string GetSpineInfo(int index) const;

    // The rows may be null.
    void OnSetupLevel(const std::vector<UpgradeData>* upgradeDatas);
    void CheckAndUnlock(const std::vector<UpgradeData>* upgradeDatas);

    void SetActiveFirstParts(int count, bool withEvents);
    void SetActiveAll(bool active, bool withEvents) { SetActive(active, Count(), withEvents); }
    void SetActive(bool active, int count, bool withEvents);
    void SetActive(bool active, int index) { GetPart(index)->SetActive(active, true); }
    void SetActiveAndPlayAtIndex(int index, const std::string& animation, bool loop);
    // Flips up to `count` parts whose visibility is `current`, and gives the last part that it looked at.
    Part* InverseActive(bool current, int count, bool withEvents, const PlaySpine& play);
    void CheckAndSetStateWithDelayAtCreateItem(const PlaySpine& play, Part& part);
    Vostrel::BOOL_EXTRA CanCreateWhenSamePosition(int index) const;

    // These change visible parts that match `from`, and tell whether there was one.
    bool SetState(const SpineState& from, const std::string& to, bool loop, bool clearTrack);
    bool SetState(const SpineState& from, int index, const std::string& to, bool loop, bool clearTrack);
    bool SetStateAllParts(const SpineState& from, const std::string& to, bool clearTrack);

    void OnBeforeActive(Part& part) { onBeforeActive.Raise(part); }
    void OnBeforeInactive(Part& part) { onBeforeInactive.Raise(part); }
    // A collection item has no entry.
    void AnimationState_Start(Part& part, TrackEntry* entry) { onAnimationState_Start.Raise(part, entry); }
    void AnimationState_Complete(Part& part, TrackEntry* entry) { onAnimationState_Complete.Raise(part, entry); }

    // --- Places and pictures (hierachy_item_looks.cpp) ---

    Vec3 ServeStartWorldPosition(const Part& part) const;
    void UpdatePositions();
    void SetupSplit();
    void UpgradeAll(const Sprite& sprite);
    void UpgradeAll(bool isAtlas, bool hasUpgradeSkins);
    void UpdateSpritesForCollection();
    bool PlayLaunchEffect();
    Routine PlayUpgradeEffect_CRT();

    // --- Taps (hierachy_item_taps.cpp) ---

    void OnPointerDown(Part& part) { OnTap(onPointerDown, part); }
    void OnClick(Part& part) { OnTap(onClick, part); }
    void OnDoubleClick(Part& part) { OnTap(onDoubleClick, part); }
    // A tap on `part`, or else on the part at that index, for the tutorial to run later.
    Action GetAction(USER_INTERACTION_TYPE kind, int partIndex, Part* part = nullptr);
    void CheckForAutoServing();
    const ChangeStateRules& GetChangeStateRules() const { return changeStateRules; }

    // --- Cooking (hierachy_item_cooking.cpp, hierachy_item_reactions.cpp) ---

    // Also holds the item still until the level starts.
    void CheckAndSetCurrentCreationSpineState();
    const SpineStateByUpgradeLevelInfo* CurrentCreationSpineState() const { return currentCreationSpineState; }
    void ResetAllPartsToCookedAnimation(bool resetBurntToCooked);
    void CheckAndHideAllTimersWhenUsingBoostNoBurnt();

    bool IsCookingAnimation(const std::string& animation) const;
    bool IsCookedAnimation(const std::string& animation) const;
    bool IsBurntAnim(const std::string& animation) const;
    bool BurnsAfter(const std::string& animation) const { return beforeBurntAnimations.contains(animation); }
    FOOD_TIMER_TYPE GetFoodTimerTypeByAnimName(const std::string& animation, FOOD_TIMER_TYPE fallback) const;
    FOOD_TIMER_TYPE GetTimerTypeAtAnimation(const std::string& animation) const;
    // Empty when there is none.
    std::string GetCookedAnimationOfCooking(const std::string& animation) const;
    std::string GetPreviousAnimFromDestinationAnim(const std::string& animation) const;

    // --- Times and speeds (hierachy_item_speeds.cpp) ---

    // False for an item without food timers.
    bool UpdateCookTime();
    // Under FlashFry it turns COOKING into BOOST_TIME.
    float GetFoodTimerPlayTime(FOOD_TIMER_TYPE& type, const std::string& animation) const;
    float GetOverrideTimeWhenUsingSpecificSpineTime(float time, const std::string& animation) const;
    void SetStartSpinePercentWithFoodTimer(float fraction, Part& part);
    void ConvertToBoostTimeOrBackToNormal();
    void RegisterTimescaleOnStartAnimation(Vostrel::SpineController& spine);
    void CheckAndUpdateTimescaleDurationsFrom_Config(bool setToAllParts);
    void UpdateTimescaleDurationsFrom_BoostTime(bool instant);
    void UpdateTimescaleDurationsFrom_Auto();
    void UpdateTimescaleDurationsFrom_Specific(const std::vector<TutorialStep::SpecificSpineTimeConfig>& configs);

    const std::string Name;
    // Seconds to cook, and then until the food burns.
    float cookingTime = 0;
    float cookedTime = 0;
    // How many positions this level offers.
    int CurrentQuantity = -1;
    int UpgradeIndex = -1;

private:
    using TapHook = Hook<Part&>;
    using TimescaleTable = Part::TimescaleTable;

    void BuildParts(Ref<Node> go);
    void SetupComponents();
    void Setup_RestaurantItemData();
    void Setup_CoupleData();

    void Setup_CollectionItem();
    std::shared_ptr<const CollectionStates> GenerateCollectionStates();
    std::vector<Sprite> GetUpdatedSpritesForCollection() const;
    void UpdateRectsForCollection();
    void Setup_ImageByLevelData();

    void OnTap(const TapHook& hook, Part& part);
    // Null for a kind that never reaches an item.
    TapHook* HookOf(USER_INTERACTION_TYPE kind);
    void Setup_InteractToChangeStateData();
    void Setup_InteractToCreateOtherItemData();
    void Setup_InteractToServeData();
    void Setup_InteractToHideData();
    void CreateFromTargetItem(const Part& tapped, USER_INTERACTION_TYPE kind);
    bool CreateFromPart(Part& part, USER_INTERACTION_TYPE kind);
    bool AllowsCreating(const CreateItemByInteractionInfo& rule, int ruleIndex, const Part& part) const;

    void Setup_StateFlowData();
    void Setup_AnimationMeaningData();
    void Setup_ShowFoodTimerData();
    void Setup_SmokeItemData();
    void Setup_CreationSpineStateData();
    void StartFoodTimer(Part& part, const std::string& animation);
    const ShowFoodTimerInfo* FindTimerInfo(const std::string& animation) const;
    const ShowFoodTimerInfo* FindTimerInfo(const Part& part) const;
    bool HasTimerOf(const std::string& animation, FOOD_TIMER_TYPE type) const;
    void ChooseCreationSpineState();
    void FreezeAtStartUp();

    void Setup_ChangeStateToChangeStateData();
    void Setup_DrinkFallData();
    void Setup_CreateOtherItemWhenChangeStateData();
    void Setup_SoundMasterData();
    void Setup_SpineCompleteData();
    void AddChainedChanges(const ChangeStateToChangeStateData& data);
    bool RunChainedChange(const ChangeStateToChangeStateData& data, int ruleIndex, Part& part);
    void CreateOnStateChange(int ruleIndex, const Part& part);

    float FlashFryCookingTime() const;
    std::vector<std::string> FlashFryAnimations() const;
    void RecomputeConfiguredSpeeds();
    void ReplaceSpeedsOfAllParts(const std::shared_ptr<TimescaleTable>& table);

    const Ref<RestaurantController> controller_s;
    const std::shared_ptr<RestaurantItemComponentsContainer> container_s;
    std::vector<Shared<Part>> parts;
    ChangeStateRules changeStateRules;
    // Shared by all parts. Boosters and tutorials install copies, so that nothing has to be undone.
    std::shared_ptr<TimescaleTable> timescaleDurationsFromConfig;
    std::set<std::string> beforeBurntAnimations;
    const SpineStateByUpgradeLevelInfo* currentCreationSpineState = nullptr;
    bool usingSpineTimeSpecific = false;

    Hook<> onSetupLevelActions;
    Hook<Part&> onBeforeActive, onBeforeInactive;
    TapHook onPointerDown, onClick, onDoubleClick;
    Hook<Part&, TrackEntry*> onAnimationState_Start, onAnimationState_Complete;
};

}  // namespace Gameplay
