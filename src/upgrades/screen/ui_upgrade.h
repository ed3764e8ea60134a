#pragma once

#include "engine/engine.h"

enum class POPUP_SHOW_TYPE;
enum class UpgradeTab;

// The window in which the player buys a restaurant's upgrades.
class UIUpgrade : public Component {
    COMPONENT(UIUpgrade, Component);

    // Empty while the window is not open.
    static Ref<UIUpgrade> Instance();
    void SetPopupShowType(POPUP_SHOW_TYPE type);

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
};
