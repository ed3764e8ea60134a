#pragma once

#include "engine/engine.h"

enum class POPUP_SHOW_TYPE;
enum class UpgradeTab;
class UIUpgradeItem;
class UIUpgradeIAP;
class UIUpgradeHUD;

// The window in which the player buys a restaurant's upgrades.
class UIUpgrade : public Component {
    COMPONENT(UIUpgrade, Component);

    // Empty while the window is not open.
    static Ref<UIUpgrade> Instance();
    void SetPopupShowType(POPUP_SHOW_TYPE type);
    int mapId() const;

    // After a claim or a purchase: the grid's order with its move, the top bar's progress, the required badge.
    void PlayAnimFadeInOut(int itemId);
    void OnUpdateUpgradeProgress();
    void UpdateRecommend(bool animate);

    // --- Deliveries across the cards (ui_upgrade_delivery.cpp) ---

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

    // In display order.
    std::vector<Ref<UIUpgradeItem>> listUpgradeItems;
    Ref<UIUpgradeItem> currentUpgradedItem;
    Ref<UIUpgradeIAP> uiUpgradeIAP;
    Ref<UIUpgradeHUD> upgradeHUD;

    // What a guided tutorial presses, as the player's tap would. An item is its id in the restaurant's upgrades.
    void ScrollToItemAndUpgrade(int itemId);
    void UpgradeConfirmItem(int itemId);
    // Presses the upgrade button of the recommended item; false when there is none.
    bool UpgradeRecommendedItem();
    // Presses the free speed-up of the item that is being delivered; false when there is none.
    bool SpeedUpFreeCurrentItem();
    // The item worth upgrading next on a tab, or -1.
    int GetRecommendItemByTab(UpgradeTab tab) const;
    // Makes the item the recommended one and scrolls it into view.
    void FocusOnItemAndForceRecommendedItem(int itemId);
    // Where a tutorial points at an item: its picture and its upgrade button. Empty while the item is not listed.
    Ref<Node> ItemImage(int itemId) const;
    Ref<Node> ItemUpgradeButton(int itemId) const;

    // Runs once as the window closes.
    Action closeCallBack;

    Ref<Node> objTimerNoDelivery;
    std::vector<Ref<Text>> lstTextTimeCout;
    RoutineHandle timerNoDelivery;
};
