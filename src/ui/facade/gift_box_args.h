#pragma once

#include "data/currency/currency_change_type.h"
#include "data/rewards/game_rewards.h"
#include "ui/reward_boxes/box_types.h"
#include "ui/reward_flight/route.h"
#include "ui/reward_flight/route_setup.h"

// What a gift box is opened with.
//     UIUtils::CreateGiftBox({.routeSetup = RouteSetup::From({}, 0.5f), .gameReward = rewards, .onClaimCb = next});
struct GiftBoxArgs {
    // Where the box sets off. Without one it flies as the box before it did.
    std::shared_ptr<Qavi::Tools::RouteSetup> routeSetup;
    GameRewards gameReward;
    // For when the box is set up, and for when its rewards have landed and it is gone.
    Action initCb;
    Action onClaimCb;
    // Whether the opener asks for a box that plays by itself. Every box flies in and opens without a tap, so the box
    // needs nothing more of it.
    bool autoPlay = false;
    // Refreshes the currency displays while crediting.
    bool updateImmediately = false;
    // The box then lies on the top layer at `orderInLayer`, and takes no order of its own.
    bool topLayerOrder = false;
    int orderInLayer = -1;
    // Negative for the box's own speed.
    float speedModifier = -1;
    // Turn it off when the caller credits the rewards itself.
    bool addImmediately = true;
    Json analyticDatas;
    CURRENCY_CHANGE_TYPE currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED;
    GiftBoxType giftBoxType = GiftBoxType::Type1;
    ChestType chestType = ChestType::Normal;
    // Whose coins the top bar shows: -1 for the restaurant being played, -2 for the newest.
    int topbarRestId = -1;
    // Without any, the route controller's.
    Qavi::Tools::Routes routes;
    BoxType boxType = BoxType::GiftBox;
};
