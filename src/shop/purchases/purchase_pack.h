#pragma once

#include "engine/engine.h"

// The kind of product being bought.
ENUM(PurchasePack, None = -1, Piggy_Bank, Bundle_Pack, IAP_Pack, Event_Popup, Starter_Pack, Starter_Pack_Failure,
     Dynamic_Offer_NonPurchaser, Dynamic_Offer, Daily_Bonus_Pack1, Daily_Bonus_Pack2, Recommend_Boosts, Beginner_Pack,
     No_Ads1, No_Ads2, Heart_Refill, Instance_Delivery, Special_Offer_V2, Special_Offer, Starter_Pack_New, Coin_Pack);
