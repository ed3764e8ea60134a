#pragma once

#include "data/config/upgrade_data.h"
#include "engine/engine.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"
#include "upgrades/screen/upgrade_args.h"
#include "upgrades/screen/upgrade_state.h"

class DataUpgrade;
struct ModelUpgradeData;
class UIUpgradeItem;
class UIUpgradeIAP;
class UIUpgradeHUD;

// The window in which the player buys a restaurant's upgrades: one card per item in a grid of four columns, in the
// order recommended, with the top bar and the pack strip. Each opening builds a new one.
class UIUpgrade : public UIPopWindows {
    COMPONENT(UIUpgrade, UIPopWindows);

    // Takes the flights of the deliveries' timer while it is open.
    UIUpgrade();

    // Empty while the window is not open.
    static Ref<UIUpgrade> Instance();
    void SetPopupShowType(POPUP_SHOW_TYPE type);

    const UpgradeArgs& GetUpgradeArgs() const { return upgradeArgs; }
    int mapId() const;
    Ref<UIUpgradeItem> GetCurrentRecommendItem() const { return currentRecommendItem; }
    Ref<UIUpgradeItem> GetCurrentUpgradedItem() const { return currentUpgradedItem; }
    Ref<ScrollView> GetScrollView() const { return scrollView; }

    // --- For the guided tutorial: it presses as the player's tap would. An item is its id in the restaurant's
    // upgrades, and an item without a card does nothing. ---

    void ScrollToItemAndUpgrade(int itemId);
    void UpgradeConfirmItem(int itemId);
    // Presses the upgrade button of the recommended item; false when there is none.
    bool UpgradeRecommendedItem();
    // Presses the free speed-up of the item that is being delivered; false when there is none.
    bool SpeedUpFreeCurrentItem();
    // The item worth upgrading next on a tab, or -1.
    int GetRecommendItemByTab(UpgradeTab tab) const;
    // The tab's next upgrade by recommendation that is unlocked and not yet bought.
    std::optional<UpgradeData> FindRecommendDataByTab(UpgradeTab tab) const;
    // Makes the item the recommended one and scrolls it into view at once.
    void FocusOnItemAndForceRecommendedItem(int itemId);
    void FocusOnItemAndForceRecommendedItem(Ref<UIUpgradeItem> item);
    // Where a tutorial points at an item: its picture and its upgrade button. Empty while the item is not listed.
    Ref<Node> ItemImage(int itemId) const;
    Ref<Node> ItemUpgradeButton(int itemId) const;

    // --- The cards ---

    void PlayBGSound();
    void StopBGSound();
    void SetActionOnClose(Action action) { closeCallBack = std::move(action); }
    void SetUpgradedItem(Ref<UIUpgradeItem> item) { currentUpgradedItem = item; }
    // After a purchase, with the row bought.
    void OnUpgradeSuccess(const UpgradeData& row);
    // Moves the required badge to the first card at or below the threshold.
    void UpdateRecommend(bool animate);
    // Re-orders the grid with its move when the order has changed.
    void PlayAnimFadeInOut(int itemId);
    void PlayAnimFadeInOut(Ref<UIUpgradeItem> item);
    void OnUpdateUpgradeProgress();
    // Draws one card again after its delivery was collected.
    void ForceUpdateItem(int itemId);
    Sprite LoadItemImg(const std::string& spriteName) const;
    // Glides until the card is in view.
    void ScrollToItem(Ref<Node> cardRect);
    // Jumps to the card at once.
    void ScrollToItem(int itemId);
    void LockTouch();
    void UnlockTouch();

    // --- Deliveries across the cards ---

    // Ad speed-ups are capped per day over every card and restaurant; the count restarts on a new local day.
    static bool IsWatchAdsLimit();
    static void WatchAdsCount();
    static bool IsAdsAvailable();
    static bool IsEnableSpeedUpBtn();
    void UpdateBtnSpeedAdsAllItems();
    // The delivery-free countdown, as four rolling digits, while the period runs.
    void CheckTimerNoDelivery();
    void SetTextCoutDown(int seconds);
    // The pack strip's delivery-free look.
    void UpdateUIIAP(bool noDelivery);
    void HideDeliveryAllItem();
    void CheckShowDeliveryAllItem();

    // --- The rules the cards are drawn by ---

    struct ItemRows {
        UpgradeData previous, current, next;
        int count = 0;  // The item's levels.
    };
    // The rows of an item at the stored level: the one below it (the same below level 2), and the one above it (the
    // same at the top).
    static ItemRows PickRows(const std::vector<UpgradeData>& itemRows, int storedLevel);
    static UPGRADE_STATE GetUpgradeState(int restId, const UpgradeData& current, int rowCount,
                                         const ModelUpgradeData& record);
    // Of the restaurant's cheat rows; 0 when none matches.
    static int FindRequiredThreshold(const UpgradeCfg& config, int restId, int level, int tier);
    // Where card `index` of `count` stands in the grid, and the grid's size.
    Vec2 GridPosition(int index) const;
    Vec2 GridSize(int count) const;

    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnShow() override;

    UpgradeArgs upgradeArgs;
    std::vector<UpgradeData> itemDatas;
    // In the order of creation, and in the order shown.
    std::vector<Ref<UIUpgradeItem>> listUpgradeItems;
    std::vector<Ref<UIUpgradeItem>> listUpgradeItemsByRecommend;
    Ref<UIUpgradeItem> currentRecommendItem;
    Ref<UIUpgradeItem> currentUpgradedItem;
    int recommendItemRequired = 0;
    POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::CLICK_OPEN;
    // The close event carries them, but nothing here fills them.
    std::string productId;
    bool isBuy = false;
    // Runs once as the window closes.
    Action closeCallBack;

    int itemPerRowNormal = 4;
    float itemPosX = 0;
    float itemPosY = 290;
    float paddingTop = 59;
    float paddingBottom = 30;
    float itemWidth = 303;
    float itemHeight = 586;
    float spaceBetweenColumn = 30;
    float spaceBetweenRow = 30;

    // What a tablet-shaped screen moves.
    Ref<Node> rectCoin, rectGem, rectTitle, rectProgress;

    Ref<Node> objLockTouch;
    Ref<UIUpgradeIAP> uiUpgradeIAP;
    Ref<UIUpgradeHUD> upgradeHUD;
    Ref<Node> itemTemplate;
    Ref<ScrollView> scrollView;
    Ref<Node> content;
    Ref<Node> scrollBar;
    Ref<Node> objTimerNoDelivery;
    std::vector<Ref<Text>> lstTextTimeCout;
    RoutineHandle timerNoDelivery;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildCards(const std::vector<UpgradeData>& rows);
    Ref<UIUpgradeItem> CreateCard(const std::vector<UpgradeData>& itemRows, DataUpgrade& store);
    void DrawCards();
    void TagCards();
    std::vector<Ref<UIUpgradeItem>> DisplayOrder() const;
    void LayoutItem(const std::vector<Ref<UIUpgradeItem>>& cards);
    void RefreshCard(Ref<UIUpgradeItem> card, bool queueTargets);
    Ref<UIUpgradeItem> FindCardByCurrentId(int itemId) const;
    Ref<UIUpgradeItem> FindCardByNextId(int itemId) const;
    std::vector<UpgradeData> RowsOf(int itemId) const;
    void MoveTablet();
    void CheckDeliveredItem();
    void OnDeliveryClaimEvent(const UpgradeData& row);
    void AfterClose();
    void TrackShow() const;
    void TrackClose() const;

    RoutineHandle deliveryCheck_;
    bool closing_ = false;
};
