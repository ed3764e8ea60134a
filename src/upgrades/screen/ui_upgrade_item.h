#pragma once

#include "engine/engine.h"
#include "upgrades/config/upgrade_data.h"

class UIUpgrade;

// A card's state, shared by both upgrade screens. COUNT_DOWN: a bought level is on its way; NOT_CLAIM: it has
// arrived and waits to be collected.
ENUM(UPGRADE_STATE, LOCK = 0, FULL = 1, AVAILABLE = 2, COUNT_DOWN = 3, NOT_CLAIM = 4);
ENUM(ITEM_TAG, NONE = 0, REQUIRED = 1, REQUIRED_CHANGE_COLOR_ONLY = 3, RECOMMENDED = 4);

// One kitchen item on the upgrade screen.
//
// Its delivery bar and speed-ups (ui_upgrade_item_delivery.cpp) bind to the nodes of the included template
// "Prefabs/UI/Map/Upgrade/Parts/UpgradeItemDelivery", which the card's template places as `deliveryRoot`, and to
// `txtDeliverIn`, the delivery line of the available look.
class UIUpgradeItem : public Component {
    COMPONENT(UIUpgradeItem, Component);

    Ref<UIUpgrade> controller;
    int restId = 1;
    std::optional<UpgradeData> prevItemData;
    std::optional<UpgradeData> currentItemData;
    std::optional<UpgradeData> upgradeData;
    UPGRADE_STATE currentItemState = UPGRADE_STATE::AVAILABLE;

    // --- Deliveries ---

    // One tick of the countdown look; StartDeliveryTimer ticks it on the next frame and then every 0.5 s.
    void UpdateDeliveryTimer();
    void StartDeliveryTimer();
    void StopDeliveryTimer();
    // Gems to finish now with that many whole seconds left.
    static int CalculateDeliveryCost(int seconds);
    // The gem speed-up; the free one too, when the price is 0.
    void OnClickBtnSpeedUp();
    void OnClickBtnSpeedUpAds();
    // Explains why no ad can be watched.
    void OnClickBtnSpeedUpAdsGrey();
    void CheckUpdateBtnSpeedUpAds();
    void UpdateBtnSpeedUpAds();
    // The tutorial item of the first restaurant has no speed-up.
    bool DisableSpeedUpOption() const;
    // The "deliver in" line of the available look.
    void ShowDelivery();
    void HideDelivery();

    int currentGemDelivery = 1000;
    int disableSpeedUpItemId = 1;
    bool playingStarAnim = false;

    Ref<Node> deliveryRoot;
    Ref<Text> txtDeliveryTime;
    Ref<Image> imgDeliveryFill;
    Ref<Node> objDeliveryTime;  // Where the delivery tutorial points.
    Ref<Node> objBlinkStar;
    Ref<Node> speedUpGroup;
    Ref<Button> btnSpeedUp;
    Ref<Text> txtSpeedUpPrice;
    Ref<Text> txtSpeedUpLabel;
    Ref<Button> btnSpeedUpFree;
    Ref<Button> btnSpeedUpAds;
    Ref<Text> txtSpeedUpAds;
    Ref<Button> btnSpeedUpAdsGrey;
    Ref<Text> txtSpeedUpAdsGrey;
    Ref<Image> imgSpeedUpAdsGrey;
    Ref<Text> txtDeliverIn;

private:
    void ShowCountdown(int seconds);
    void ShowTutorialDelivery();
    void StopBlinkStar();
    void SetAdButtons(bool showNormal, bool showGrey);

    RoutineHandle deliveryTimer_;
    Tween blink_;
};
