#pragma once

#include "engine/core/fresh_start.h"
#include "kitchen/item/hierachy_item.h"

namespace Gameplay {

// The kitchen of the loaded restaurant. It builds the items, passes the level's events on to them, and carries out the
// rules that reach from one item to another or to a customer.
class RestaurantController : public Component {
    COMPONENT(RestaurantController, Component);

    static constexpr const char* kTrashItemName = "Trash";

    // The one that was last given its data.
    static Ref<RestaurantController> Instance() { return instance_; }

    // --- Building (restaurant_controller_building.cpp) ---

    // Calls `onDone` once every item is built; broken data throws instead.
    void SetData(int restaurant, ItemContainers containers, Action onDone);
    Ref<Node> GetItemContainerTransform(const std::string& name);
    // Layouts at the present upgrade levels.
    const Vostrel::RectTransformData& GetRect_Item(const std::string& itemName, int index) const;
    const Vostrel::RectTransformData& GetRect_Piece(const RestaurantItemComponentsContainer& container, int index,
                                                    int piece) const;

    // --- Items and levels (restaurant_controller.cpp) ---

    const OrderedMap<std::string, Shared<HierachyItem>>& Items() const { return hierachyItems_s; }
    HierachyItem* TryGetHierachyItem(const std::string& name) const;
    // Throws when the kitchen has no such item.
    HierachyItem& GetHierachyItem(const std::string& name) const;

    void OnSetupLevel(bool cleanPreviousPlay);
    void OnStartGameplay();
    void UpdateTimescalesDurationsFrom_BoostTime(bool instant);
    void SwitchModeInSameRest();
    void OnNextEndlessLevel(bool pre);

    // An item without upgrade rows is an error for the first, and unlocked for the second.
    bool IsUnlockedItem(const std::string& itemName) const;
    bool IsUnlocked(const std::string& itemName, const std::vector<UpgradeData>* upgradeDatas) const;

    int GetMaxNumberCanCreateNow(const std::string& itemName, int currentQuantity) const;
    int GetTotalPositions(const std::string& itemName) const;
    int GetActiveCount(const std::string& itemName) const;
    std::string GetQuantityUpgradeIndexFromItemName(const std::string& itemName) const;
    // The created item plays its own tap sound.
    HierachyItemPart* CreateItem(const std::string& itemName, int quantity, const PlaySpine& play = {});
    bool SetState(const std::string& itemName, const SpineState& from, int targetIndex, const std::string& to,
                  bool loop, bool clearTrack);

    void UpdateUpgrade(const std::string& itemName, bool isAtlas, bool hasUpgradeSkins);
    void UpdateUpgrade(const std::string& itemName, const Sprite& sprite);
    void OnAfterUpgradeAll();

    // For developers: replaces "item,position" on the clipboard with what that position is playing.
    void SpineInfo() const;

    // --- Taps, serving and boosters (restaurant_controller_dispatch.cpp) ---

    bool OnInteractToChangeState(HierachyItemPart& touched, const ChangeStateGroups& groups,
                                 const std::string& extraItemName, bool runAllParts);
    bool OnInteractToServe(const std::string& itemName, HierachyItemPart& touched, USER_INTERACTION_TYPE kind);
    // False when no customer waits for the dish.
    bool Serve(const std::string& dishName, Vec3 start);
    void OnCoupleActive(bool active, const std::string& itemName);
    // Where the bin stands, in a kitchen that has one.
    std::optional<Vec3> GetTrashItem() const;
    void PerformBoostIcons(IMAGE_MEANING_TYPE type, bool show);
    void CheckAndHideAllTimersWhenUsingBoostNoBurnt();
    void ResetAllItemsToCookedAnimation(bool resetBurntToCooked);
    void UpdateTimeCombo();

    int Restaurant = 0;
    // Its `takesTaps` switches all of the kitchen's taps.
    Ref<Canvas> InteractionItemsGraphicRaycaster;

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    const RestaurantItemComponentsContainer* FindContainer(const std::string& itemName) const;
    void SetScreenScaler();
    void BuildItem(const std::string& name, const std::shared_ptr<RestaurantItemComponentsContainer>& container);
    Ref<Node> InstantiateNewGo(const std::string& itemName, Ref<Node> parent);
    Routine AutoServe();

    static inline Ref<RestaurantController> instance_;
    static inline const engine::FreshStart::Keep atLaunch{instance_};
    ItemContainers rawContainers_s;
    OrderedMap<std::string, Shared<HierachyItem>> hierachyItems_s;
};

}  // namespace Gameplay
