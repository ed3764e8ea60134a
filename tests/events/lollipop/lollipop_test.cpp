/*
 * Plays the lollipop jar through its window: collecting, waiting, paying gems to skip the wait,
 * filling the jar and upgrading it, then checks the migration of old levels without the window.
 * Taps go to buttons by name, and results are read from the wallet and from APILollipopSupport,
 * which holds the level, the wait and the config rows. A collection starts a wait, and an upgrade
 * or a jump of the clock ends it. Expected numbers come from the config row of the current level,
 * so they follow the table.
 */
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_model.h"
#include "engine/audio/audio_source.h"
#include "events/lollipop/api_lollipop_support.h"
#include "events/lollipop/ui_lollipop.h"
#include "events/lollipop/ui_lollipop_capacity.h"
#include "harness/reward_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

class LollipopTest : public RewardTest {
protected:
    static DataCurrency& Wallet() { return *DataManager::GetDataCurrency(); }
    static int Stock() { return Wallet().LollipopBooster(); }
    static void SetStock(int count) { Wallet().SetBooster(BOOST_TYPE::LOLLIPOP, count, {}, true); }
    // Looks the row up anew on every call, so after a level change it gives the new level's
    // numbers. A reference kept from before the change would still describe the old row.
    static const LollipopConfigure& Row() { return *APILollipopSupport::GetCurrentLevelLollipopConfigure(); }
    Ref<UILollipop> Open() {
        const auto window = PopupManager::Open<UILollipop>(UIConstants::UILollipop);
        Settle();
        return window;
    }
};

TEST_F(LollipopTest, ACollectionStartsAFullWaitAndGemsCollectEarlyAtTheShownPrice) {
    SetStock(0);
    const auto window = Open();
    Tap("btnCollect");
    EXPECT_EQ(Stock(), Row().reward) << "paid in the tap's frame";
    EXPECT_TRUE(APILollipopSupport::HasTimeLollipop());
    EXPECT_NEAR(APILollipopSupport::GetTimeRemainingNextClaim(), Row().time_wait, 1);
    RunFor(3);  // The flight of the lollipops takes the taps meanwhile.
    ASSERT_TRUE(Shows("btnCollectByGem"));

    Wallet().SetGems(50);
    // Copied before the tap, because the tap starts a new wait and the window may then show
    // another price.
    const int price = window->costSpeedUp;
    EXPECT_EQ(price, Row().costs_speed_up.begin()->second) << "a whole wait costs the dearest tier";
    Tap("btnCollectByGem");
    EXPECT_EQ(Stock(), 2 * Row().reward);
    EXPECT_EQ(Gems(), 50 - price);
    EXPECT_NEAR(APILollipopSupport::GetTimeRemainingNextClaim(), Row().time_wait, 1) << "an early one waits anew";
    RunFor(3);

    Clock::JumpWallClock(Row().time_wait + 1.0);
    RunFor(1.5f);
    EXPECT_TRUE(Shows("btnCollect"));
    EXPECT_FALSE(APILollipopSupport::HasTimeLollipop());
}

TEST_F(LollipopTest, TheJarTakesOnlyWhatFitsAndAFullJarNothing) {
    const int capacity = Row().capacity;
    SetStock(capacity - 1);
    APILollipopSupport::SetLevelLollipop(3);  // Two lollipops a time.
    ASSERT_EQ(Row().reward, 2);
    // The stock is set again from the new level's row, as capacity can differ between levels. With
    // room for one and a reward of two, the collection has to shrink to one.
    SetStock(Row().capacity - 1);
    Open();
    Tap("btnCollect");
    ASSERT_TRUE(RunUntil([] { return Shows("txtCollectQty"); }));
    EXPECT_EQ(TextOf("txtCollectQty"), "1");
    EXPECT_EQ(Stock(), Row().capacity - 1) << "nothing until the smaller collection is taken";
    // Closing the smaller offer declines it: the stock stays as it was and no wait begins, so the
    // player can collect again at once.
    Tap("btnClose");
    RunFor(0.5f);
    EXPECT_EQ(Stock(), Row().capacity - 1);
    EXPECT_FALSE(APILollipopSupport::HasTimeLollipop());

    Tap("btnCollect");
    ASSERT_TRUE(RunUntil([] { return Shows("txtCollectQty"); }));
    Tap("btnCollect");  // The capacity window's, on top.
    EXPECT_EQ(Stock(), Row().capacity);
    EXPECT_TRUE(APILollipopSupport::HasTimeLollipop());
    RunFor(3);

    // The wait left by the last collection is removed first. Otherwise the window would offer the
    // wait and not a collection, and the full jar would never be put to the test.
    APILollipopSupport::DeleteKeyCountTime();
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UILollipop);
    Open();
    Tap("btnCollect");
    ASSERT_TRUE(RunUntil([] { return Shows("UIMsgBox"); }));
    EXPECT_EQ(Stock(), Row().capacity);
}

TEST_F(LollipopTest, AnUpgradeForGemsEndsTheWaitAndTooFewGemsOfferGems) {
    Open();
    Tap("btnCollect");
    RunFor(3);
    // One gem short, so the level must stay at 1. The gem offer that opens has to be closed before
    // the next tap can reach the upgrade button.
    Wallet().SetGems(Row().upgrade_capacity_cost - 1);
    Tap("btnUpgrade");
    EXPECT_EQ(APILollipopSupport::GetLevelLollipop(), 1);
    CloseTheGemOffer();
    RunFor(2);
    // Exactly the price, so the balance of 0 below shows that the whole cost was taken, and once.
    Wallet().SetGems(Row().upgrade_capacity_cost);
    Tap("btnUpgrade");
    EXPECT_EQ(APILollipopSupport::GetLevelLollipop(), 2);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(APILollipopSupport::HasTimeLollipop());
    const Ref<Node> click = Scenes::FindNode("Sound_Click_Button");
    EXPECT_FALSE(click && click->GetComponent<AudioSource>()->IsPlaying()) << "the upgrade has its own sound only";
}

TEST_F(LollipopTest, TheMigrationGivesTheLevelThatWasPaidForExactly) {
    DataCommon& common = *DataManager::GetDataModel().common;
    auto& rows = APILollipopSupport::ArrayLollipop;
    for (auto& row : rows) {
        // This is the price of an upgrade now, while price_upgrade below is what it cost before;
        // the migration weighs one against the other. The rows are the shared table itself, not a
        // copy.
        row.upgrade_capacity_cost = 100;
        row.price_upgrade = 0;
    }
    rows[0].price_upgrade = 100;
    rows[1].price_upgrade = 1;
    struct Case {
        int storedLevel;
        int level;
    };
    // Level 2 at the old prices paid 100, which is the first upgrade now; level 3 paid 101, one gem more.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        // Clearing this mark lets the migration run for each case; the first call sets it again,
        // so the second one leaves the level alone.
        common.SetInt(APILollipopSupport::KEY_LEVEL_LOLLIPOP_CHECK, 0);
        APILollipopSupport::SetLevelLollipop(c.storedLevel);
        APILollipopSupport::MigrateNewLogic();
        EXPECT_EQ(APILollipopSupport::GetLevelLollipop(), c.level) << "from level " << c.storedLevel;
        // Puts the old level back before the second call. Case 3 is the telling one: a migration
        // that ran again would turn 3 into 2.
        APILollipopSupport::SetLevelLollipop(c.storedLevel);
        APILollipopSupport::MigrateNewLogic();
        EXPECT_EQ(APILollipopSupport::GetLevelLollipop(), c.storedLevel) << "only once";
    }
}

}  // namespace
