/*
 * Holds the tunable numbers, product ids and rewards behind the shop's small offers, as one plain
 * object named after its JSON table. The initial values are what an object has before a table
 * fills it. FIELDS lists the members by name, and a new member has to be entered there as well as
 * declared.
 */
#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// Which two gem packs the quick purchase offers for a shortfall. The packs are named by row id.
struct IAPSmallConfig {
    // For example, with check_pack1 worth 100 gems and check_pack2 worth 300, a shortfall of 50
    // fits type -1 and one of 200 fits any other type. The matching rule then offers show_pack1
    // and show_pack2, which need not be the packs checked.
    int type = 0;  // -1: a shortfall below the first checked pack. Otherwise one between the two.
    int check_pack1 = 0;
    int check_pack2 = 0;
    int show_pack1 = 0;
    int show_pack2 = 0;
    int more_offer = 0;  // 1 adds the packs' reward2.
    FIELDS(type, check_pack1, check_pack2, show_pack1, show_pack2, more_offer);
};

// The products, prices and rewards of the shop's small offers.
struct TableStoreCommon : ObjectTable<TableStoreCommon> {
    static constexpr const char* TABLE_NAME = "table_store_common.json";

    int piggyBankPackId = 10;
    int piggyBankPackOldId = 7;
    int piggyBankVersion = 0;
    int enablePiggyBankTest = 0;
    int gemPackPushNoti1 = 0;
    int gemPackPushNoti2 = 0;
    int gemPackPushNoti3 = 0;  // Seconds before the piggy bank's sale ends.
    int gemPackMaxAmountNew = 0;
    int gemPackUnlockAmountNew = 0;
    int gemPackAddAmountNew = 0;
    int gemPackDiscount = 0;
    int gemPackMaxAmount = 0;
    int gemPackUnlockAmount = 0;
    int gemPackAddAmount = 0;
    int gemPackCountDown = 0;
    int gemPackCountDownMode = 1;
    std::string gemPackProductId;
    float gemPackPrice = 0;
    LevelConfigure gemPackUnlock;
    LevelConfigure gemPackUnlock2;
    // At 20, a booster priced at 50 sells for 40.
    int rotationalSales = 0;  // Percent off the booster on sale.
    int rotationalTime = 0;   // Seconds to the next booster sale.
    int infinityIAP = 0;
    int infinityStarterPack = 0;
    // StoreGiftController draws from these by weight for one claim of the free gift, so they are a
    // pool and not a list to be paid out in full.
    GameRewards dailyGiftRewards;
    int enableUINoAds = 0;
    int countGameWinToShowNoAds = 10;
    int countGameWinToShowNoAdsAfter = 5;
    int countForceAdShowNoad = 10;
    int countForceAdShowNoadAfter = 5;
    std::string noads_pack1;
    std::string noads_pack5;
    std::string buyHeartPack;
    std::string dailyBonus_pack;
    std::string dailyBonus_packSale;
    std::string dailyBonus_pack2;
    std::string dailyBonus_pack2Sale;
    float noads_pack1_price = 1.99f;
    float noads_pack5_price = 1.99f;
    int noads_sale = 85;
    float dailyBonus_pack_price = 5.99f;
    float dailyBonus_pack_price2 = 29.99f;
    GameRewards noadRewards;
    // A value of 3600 gives one hour.
    int timeInfinitiBuyHeart = 0;  // Seconds of unlimited hearts that the heart purchase gives.
    int dailyLimitBuyHeart = 1;
    int timespaceBuyHeart = 0;
    float buyheart_price = 0.99f;
    // Three missing hearts cost 6 gems at the initial value.
    int priceGemHeart = 2;  // Gems for each missing heart.
    GameRewards rewards_dailybonus_pack2;
    int numGemRewardPack2 = 1000;
    int numDailyBonusDayReward = 30;
    int numDailyBonusRewardPerDay = 20;
    int salseOffDailyBonusPack = 80;
    int salseOffDailyBonusPack2 = 40;
    std::vector<IAPSmallConfig> iapSmallConfig;
    // These offer ids start out filled in with their own member names, unlike the packs above,
    // whose ids start empty.
    std::string offer_upgrade_pack1 = "offer_upgrade_pack1";
    std::string offer_upgrade_pack2 = "offer_upgrade_pack2";
    float offer_upgrade_price1 = 1.99f;
    float offer_upgrade_price2 = 2.99f;
    std::string offer_booster_pack = "offer_booster_pack";
    std::string offer_booster_pack_2 = "offer_booster_pack_2";
    float offer_booster_price = 0.99f;
    float offer_booster_price_2 = 1.99f;
    // One member is listed under a key that differs from its name: countGameWinToShowNoAdsAfter
    // goes by a spelling with an accented letter. Table and code must agree on that spelling, so
    // changing it on one side only would cut the member off from its value.
    FIELDS(piggyBankPackId, piggyBankPackOldId, piggyBankVersion, enablePiggyBankTest, gemPackPushNoti1,
           gemPackPushNoti2, gemPackPushNoti3, gemPackMaxAmountNew, gemPackUnlockAmountNew, gemPackAddAmountNew,
           gemPackDiscount, gemPackMaxAmount, gemPackUnlockAmount, gemPackAddAmount, gemPackCountDown,
           gemPackCountDownMode, gemPackProductId, gemPackPrice, gemPackUnlock, gemPackUnlock2, rotationalSales,
           rotationalTime, infinityIAP, infinityStarterPack, dailyGiftRewards, enableUINoAds, countGameWinToShowNoAds,
           Named("countGameWinToShowNoAdsÀter", countGameWinToShowNoAdsAfter), countForceAdShowNoad,
           countForceAdShowNoadAfter, noads_pack1, noads_pack5, buyHeartPack, dailyBonus_pack, dailyBonus_packSale,
           dailyBonus_pack2, dailyBonus_pack2Sale, noads_pack1_price, noads_pack5_price, noads_sale,
           dailyBonus_pack_price, dailyBonus_pack_price2, noadRewards, timeInfinitiBuyHeart, dailyLimitBuyHeart,
           timespaceBuyHeart, buyheart_price, priceGemHeart, rewards_dailybonus_pack2, numGemRewardPack2,
           numDailyBonusDayReward, numDailyBonusRewardPerDay, salseOffDailyBonusPack, salseOffDailyBonusPack2,
           iapSmallConfig, offer_upgrade_pack1, offer_upgrade_pack2, offer_upgrade_price1, offer_upgrade_price2,
           offer_booster_pack, offer_booster_pack_2, offer_booster_price, offer_booster_price_2);
};
