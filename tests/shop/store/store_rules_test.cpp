/*
 * Checks the store's timed offers, its swipe reading and its choice of gem packs, mostly without
 * opening a window. The timed offers are gates over saved values, config and the clock, so their
 * tests write a value or move time and then ask the gate again. The free gem waits on the device's
 * clock, while the sale shows nothing until the server's time is known. The swipe and quick-gem
 * tests depend only on their arguments and use no game fixture.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/core/clock.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"
#include "shop/coin_packs/coin_pack_manager.h"
#include "shop/store/iap_item.h"
#include "shop/store/iap_small_controller.h"
#include "shop/store/store_controller.h"
#include "shop/store/store_gift_manager.h"
#include "shop/store/store_manager.h"
#include "shop/store/table_iap.h"
#include "shop/store/table_store_common.h"

namespace {

using StoreRulesTest = GameTest;

// Positive y is up. A tie goes to the vertical axis and its sign still counts: (0.5, 0.5) is Up
// and (0.7, -0.7) is Down.
TEST(StoreSwipe, ReadsTheLongerAxisAndCallsATieVertical) {
    for (const auto& [drag, direction] : {std::pair{Vec2{1, 0.2f}, SwipeDirection::Right},
                                          {Vec2{-1, 0.5f}, SwipeDirection::Left},
                                          {Vec2{0.3f, 1}, SwipeDirection::Up},
                                          {Vec2{0.7f, -0.7f}, SwipeDirection::Down},
                                          {Vec2{0.5f, 0.5f}, SwipeDirection::Up}}) {
        EXPECT_EQ(StoreController::DirectionOf(drag), direction) << drag.x << " " << drag.y;
    }
}

TEST_F(StoreRulesTest, TheFreeGemPaysAtTheClaimAndComesBackAfterEightHours) {
    EXPECT_TRUE(IAPItem::IsFreeGemAvailable()) << "before the first claim";
    const int gems = DataManager::GetDataCurrency()->Gems();
    IAPItem::OnClaimFreeGem(nullptr);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(),
              gems + GameConfigManager::Instance()->tableGlobal->rewardGemInShop);
    EXPECT_FALSE(IAPItem::IsFreeGemAvailable());
    // The tolerance of one second allows for time that passes between the claim and the question.
    EXPECT_NEAR(IAPItem::TimeInSecondsRemainToGetFreeGem(), IAPItem::kFreeGemSeconds, 1);
    RunFor(60);
    EXPECT_NEAR(IAPItem::TimeInSecondsRemainToGetFreeGem(), IAPItem::kFreeGemSeconds - 60, 1);
    // A minute has already run, so a jump of the full wait ends about 60 seconds past the moment
    // the gem returns.
    Clock::JumpWallClock(IAPItem::kFreeGemSeconds);
    EXPECT_TRUE(IAPItem::IsFreeGemAvailable());

    // An unreadable claim time counts as no claim, so a damaged save does not lock the gem away.
    DataManager::GetDataModel().store->SetString("got_free_gem_tick", "yesterday");
    EXPECT_TRUE(IAPItem::IsFreeGemAvailable()) << "a claim that cannot be read";
}

TEST_F(StoreRulesTest, TheFreeGemWaitsOnTheDevicesClockEvenWhenTheServersIsKnown) {
    // Synced before the claim, so that the server's time is there to be used; the jump below must
    // free the gem all the same.
    TimeUtils::SyncServerTime(DateTime::UtcNow());
    IAPItem::OnClaimFreeGem(nullptr);
    EXPECT_FALSE(IAPItem::IsFreeGemAvailable());
    Clock::JumpWallClock(IAPItem::kFreeGemSeconds);
    EXPECT_TRUE(IAPItem::IsFreeGemAvailable()) << "the device's date moved on by eight hours";
}

TEST_F(StoreRulesTest, TheSaleRunsUntilTheNewRewardAndTheDeviceRemembersIt) {
    TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    global.enable_new_reward_logic = 1;
    // The end is kept as text in UTC, here an hour ahead.
    global.time_end_change_reward = DateTimeUtils::ToStringFormatExact(DateTime::UtcNow().AddSeconds(3600));
    StoreManager::CheckNewRewardLogic();
    EXPECT_FALSE(StoreManager::NeedShowSale()) << "without the server's time no sale shows";

    TimeUtils::SyncServerTime(DateTime::UtcNow());
    StoreManager::CheckNewRewardLogic();
    EXPECT_TRUE(StoreManager::NeedShowSale());
    EXPECT_FALSE(StoreManager::timeCountDownString.empty());
    // One second past the end set 3600 seconds ahead; the next check then switches to the new
    // reward.
    RunFor(3601);
    StoreManager::CheckNewRewardLogic();
    EXPECT_TRUE(StoreManager::IsNewIapReward());
    EXPECT_FALSE(StoreManager::NeedShowSale());
    // The switch is written to the currency save, which is how it is remembered.
    EXPECT_EQ(DataManager::GetDataCurrency()->GetInt("iapnr"), 1);
}

TEST_F(StoreRulesTest, TheDailyGiftOpensOnANewDayAfterTwoWins) {
    StoreGiftManager& gift = *StoreGiftManager::Instance();
    DataManagerBase& store = *DataManager::GetDataModel().store;
    store.SetInt("level_win", 1);
    EXPECT_FALSE(gift.HasReward());
    store.SetInt("level_win", 2);
    EXPECT_TRUE(gift.HasReward());
    // A claim takes both calls: one stores the time of the claim, the other starts the count of
    // wins again.
    gift.SaveTimeRewards();
    gift.ResetLevel();
    // Two wins are put back so that only today's claim can hold the gift shut.
    store.SetInt("level_win", 2);
    EXPECT_FALSE(gift.HasReward()) << "claimed today";
    // A whole day lands on the next date whatever the hour the test started at.
    Clock::JumpWallClock(24 * 3600);
    EXPECT_TRUE(gift.HasReward());
}

TEST_F(StoreRulesTest, TheCoinPackPopsOnceADayBetweenItsLevels) {
    GameConfigManager::Instance()->tableGlobal->enableCoinPack = 1;
    DataManager::SetRestaurantLevels(4, 14);
    EXPECT_FALSE(CoinPackManager::CanAutoPopupCoinPack(1)) << "never for the first restaurant";
    EXPECT_TRUE(CoinPackManager::CanAutoPopupCoinPack(4));
    // Uses up today's pop but starts no countdown; the timer set next is what brings the button.
    CoinPackManager::SetShowTime(4);
    EXPECT_FALSE(CoinPackManager::CanAutoPopupCoinPack(4));
    CoinPackManager::SetTimer(4);
    EXPECT_TRUE(CoinPackManager::CanShowCoinPackBtn(4));
    CoinPackManager::OnBuy(4);
    EXPECT_FALSE(CoinPackManager::IsCountDownAvailable(4));
    Clock::JumpWallClock(24 * 3600);
    // The purchase ended the countdown, yet it does not keep the pack from popping on another day.
    EXPECT_TRUE(CoinPackManager::CanAutoPopupCoinPack(4));
    DataManager::SetRestaurantLevels(4, 19);
    EXPECT_FALSE(CoinPackManager::CanAutoPopupCoinPack(4)) << "past the top level";
}

TEST(QuickGems, PicksThePacksForTheShortfall) {
    std::vector<IAPItemCfg> packs(3);
    for (int i = 0; i < 3; ++i) {
        packs[i].id = i + 1;
        // Packs 1, 2 and 3 hold 100, 500 and 1200 gems; the rules below name them by id.
        packs[i].rewards.config = {{.type = REWARD_TYPE::GEM, .quantity = std::array{100, 500, 1200}[i]}};
    }
    // The third rule shows pack 9, which is not in the list, and none of the needs tried ends up
    // with it.
    const std::vector<IAPSmallConfig> rules{
        {.type = -1, .check_pack1 = 1, .check_pack2 = 2, .show_pack1 = 1, .show_pack2 = 2, .more_offer = 0},
        {.type = 0, .check_pack1 = 2, .check_pack2 = 3, .show_pack1 = 2, .show_pack2 = 3, .more_offer = 1},
        {.type = 0, .check_pack1 = 9, .check_pack2 = 3, .show_pack1 = 9, .show_pack2 = 9, .more_offer = 0}};
    // A need of 80 takes the first rule. A need of 500, exactly pack 2's gems, already takes the
    // second, as 700 does, and its more_offer of 1 comes back as merge. 1500 is more than the
    // largest pack's 1200, so both packs are -1.
    for (const auto& [need, first, second, merge] :
         {std::tuple{80, 1, 2, false}, {500, 2, 3, true}, {700, 2, 3, true}, {1500, -1, -1, false}}) {
        const auto choice = IAPSmallController::ChoosePacks(need, rules, packs);
        EXPECT_EQ(choice.showPack1, first) << need;
        EXPECT_EQ(choice.showPack2, second) << need;
        EXPECT_EQ(choice.merge, merge) << need;
    }
}

}  // namespace
