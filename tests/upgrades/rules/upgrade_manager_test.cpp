/*
 * Drives the rules of timed deliveries through UpgradeManager: arrival, collection, countdowns,
 * notifications and the ways to end one early. The tests write records straight into the
 * restaurant's DataUpgrade and then read back what the manager makes of them. A record's date, its
 * forced and claimed marks and the delivery time in its table row together decide whether it is
 * running, has arrived or is of no concern. Time passes by moving the wall clock, so no test waits
 * for a delivery.
 */
#include "upgrades/rules/upgrade_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/data_files.h"
#include "harness/reporting_test.h"
#include "platform/local_notifications.h"
#include "progression/rules/api_item_map_support.h"

namespace {

// Writes the moment that many seconds from now, on the clock deliveries use, in the format the
// records store. A negative number gives a delivery whose time has already passed.
std::string In(double seconds) {
    return DateTimeUtils::ToStringFormatExact(ModelUpgradeData::DeliveryNow().AddSeconds(seconds));
}

// A fryer whose levels take a while, a machine that brings a hidden cup along, and a plate without deliveries.
class UpgradeDeliveryTest : public ReportingTest {
protected:
    UpgradeDeliveryTest() {
        // Both restaurants get the same rows, because the tests on the delivery-free pack and on
        // notifications need running deliveries in two places at once.
        for (const int restId : {1, 4}) {
            ReplaceDataFile(Format("Restaurant_{}/upgrade_config.json", restId), R"({"previousMulti": "", "datas": [
                {"id": 1, "level": 1, "configName": "Fryer"},
                {"id": 1, "level": 2, "configName": "Fryer", "waittingTime": 600},
                {"id": 1, "level": 3, "configName": "Fryer", "waittingTime": 1800},
                {"id": 2, "level": 1, "configName": "Plate"}, {"id": 2, "level": 2, "configName": "Plate"},
                {"id": 8, "level": 1, "configName": "DrinkMachine"},
                {"id": 8, "level": 2, "configName": "DrinkMachine", "waittingTime": 300, "targetIds": [11]},
                {"id": 11, "level": 1, "configName": "Cup", "hide": 1},
                {"id": 11, "level": 2, "configName": "Cup", "hide": 1}]})");
        }
        // Done after the files are replaced, so that the rows come from them and not from tables
        // loaded earlier.
        TableUpgrade::ClearAllDictData();
        DataManager::GetDataRes(1)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(1, 1);  // The upgrades open with the first level.
    }

    static DataUpgrade& Store(int restId = 1) { return *DataManager::GetDataRes(restId)->dataUpgrade; }
    static std::vector<int> Arrived(int restId = 1) {
        std::vector<int> ids;
        for (const UpgradeData& row : UpgradeManager::GetListUnClaimItems(restId)) ids.push_back(row.id);
        return ids;
    }
    static const UpgradeData& Row(int itemId, int level) { return *TableUpgrade::GetUpgradeDataById(1, itemId, level); }
};

TEST_F(UpgradeDeliveryTest, ADeliveryArrivesWhenItsTimeHasPassedOrItWasEndedEarly) {
    // The forced mark makes a delivery arrive before its time, and so does a date that can't be
    // read. The claimed mark takes it off the list again. An empty date differs from an unreadable
    // one: it means there was no delivery at all.
    const std::vector<std::pair<ModelUpgradeData, bool>> cases = {
        {{.id = 1, .lvl = 2, .timedv = In(60)}, false},
        {{.id = 1, .lvl = 2, .timedv = In(-1)}, true},
        {{.id = 1, .lvl = 2, .timedv = In(60), .forcedv = 1}, true},
        {{.id = 1, .lvl = 2, .timedv = "not a date"}, true},
        {{.id = 1, .lvl = 2, .timedv = In(-1), .claimdv = 1}, false},
        {{.id = 1, .lvl = 2}, false},                    // Bought while deliveries were free.
        {{.id = 2, .lvl = 2, .timedv = In(-1)}, false},  // The level has no delivery.
    };
    for (const auto& [record, arrived] : cases) {
        // Each case starts from an empty store, so a record of an earlier case can't add to the
        // list.
        Store().LoadUpgradeDictData("{}");
        Store().SetData(record);
        EXPECT_EQ(Arrived(), arrived ? std::vector{record.id} : std::vector<int>{}) << WriteJson(record);
    }

    // Stored with 8 first but expected as 1, 8: the list doesn't follow the order in which the
    // records were written.
    Store().SetData({.id = 8, .lvl = 2, .timedv = In(-5)});
    Store().SetData({.id = 1, .lvl = 2, .timedv = In(-5)});
    EXPECT_EQ(Arrived(), (std::vector{1, 8}));
}

// Deliveries are timed on the device's clock: a server a day behind it changes neither their time nor their price.
TEST_F(UpgradeDeliveryTest, DeliveriesAreTimedOnTheDevicesClock) {
    TimeUtils::SyncServerTime(DateTime::UtcNow().AddDays(-1));
    const DateTime due = DateTime::Now().AddSeconds(600);
    Store().SetData({.id = 1, .lvl = 2, .timedv = DateTimeUtils::ToStringFormatExact(due)});
    const ModelUpgradeData record = Store().GetUpgradeData(1);
    EXPECT_TRUE(record.IsCountdown());
    EXPECT_EQ(Arrived(), std::vector<int>{});
    // A server time a day behind would put the remaining time near 87000 seconds instead of 600.
    EXPECT_NEAR(UpgradeManager::GetMinTimeLeft(1), 600, 5);
    DataManager::GetDataCurrency()->SetGems(5);
    EXPECT_TRUE(UpgradeManager::FinishDeliveryWithGems(1, Row(1, 2), 2));
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), 3);
    // The flag is static and would otherwise carry over into the tests that run after this one.
    TimeUtils::useServerTime = false;
}

TEST_F(UpgradeDeliveryTest, TheSoonestRunningDeliveryTimesTheMapsCheck) {
    // With nothing running the answer is 1 second, not 0.
    EXPECT_EQ(UpgradeManager::GetMinTimeLeft(1), 1);
    Store().SetData({.id = 1, .lvl = 2, .timedv = In(500)});
    Store().SetData({.id = 8, .lvl = 2, .timedv = In(200)});
    EXPECT_EQ(UpgradeManager::GetMinTimeDeliveringItems(1)->id, 8);
    EXPECT_NEAR(UpgradeManager::GetMinTimeLeft(1), 200, 1);

    // Item 8 still has 200 seconds on its date, but the forced mark means it no longer runs, so
    // item 1 becomes the soonest.
    Store().SetData({.id = 8, .lvl = 2, .timedv = In(200), .forcedv = 1});
    EXPECT_EQ(UpgradeManager::GetMinTimeDeliveringItems(1)->id, 1);
    // One second past item 1's 500. Both items now count as arrived, 1 by its time and 8 by its
    // mark, and nothing is left to count down.
    Clock::JumpWallClock(501);
    EXPECT_FALSE(UpgradeManager::GetMinTimeDeliveringItems(1));
    EXPECT_EQ(Arrived(), (std::vector{1, 8}));
}

TEST_F(UpgradeDeliveryTest, CollectingRaisesTheLinkedItemsAndSurvivesARestart) {
    Store().SetData({.id = 8, .lvl = 2, .timedv = In(-1)});
    UpgradeManager::SetClaimedItem(1, UpgradeManager::GetListUnClaimItems(1).front());
    // Collecting nothing is allowed and must leave the first collection as it was.
    UpgradeManager::SetClaimedItem(1, std::nullopt);
    EXPECT_TRUE(Arrived().empty());
    // The cup has no delivery of its own; the targetIds of the machine's level 2 raise it when the
    // machine is collected.
    EXPECT_EQ(Store().GetUpgradeData(11).lvl, 2);

    // What a new run reads from the preferences.
    DataUpgrade reread;
    // A second object with the same storage key shares no memory with the first, so it can only
    // see what was written out.
    reread.SetPrefix(Store().GetStorageKey());
    EXPECT_EQ(reread.GetUpgradeData(8).claimdv, 1);
    EXPECT_EQ(reread.GetUpgradeData(11).lvl, 2);
}

TEST_F(UpgradeDeliveryTest, TheDeliveryFreePackEndsRunningDeliveriesOfTheLeadingRun) {
    // The test depends on restaurant 1 being paired with 4 in this map; with another pairing the
    // checks below would mean nothing.
    ASSERT_EQ(APIItemMapSupport::ListIdMap.at(1), 4);
    EXPECT_FALSE(UpgradeManager::HasNoDelivery());
    for (const int restId : {1, 4}) Store(restId).SetData({.id = 1, .lvl = 2, .timedv = In(300)});
    Store().SetData({.id = 8, .lvl = 2, .timedv = In(-10)});
    // While 4 is locked, the pack ends the running delivery of 1 and leaves that of 4 alone.
    DataManager::GetDataRes(4)->SetUnlockState(0);

    // The pack is stored as the moment it began, and its end follows from timeNoDelivery in the
    // global table.
    DataManager::GetDataModel().common->SetString(UpgradeManager::KeyTimeNoDelivery, In(0));
    UpgradeManager::ForceDeliveryAllRest();
    EXPECT_EQ(Store().GetUpgradeData(1).forcedv, 1);
    EXPECT_EQ(Store().GetUpgradeData(8).forcedv, 0);  // It had arrived already.
    EXPECT_EQ(Store(4).GetUpgradeData(1).forcedv, 0);

    EXPECT_TRUE(UpgradeManager::HasNoDelivery());
    // Stops one second before the end, where the pack still holds with 1 second left. The next
    // second ends it, so the last moment itself is no longer covered.
    Clock::JumpWallClock(GameConfigManager::Instance()->tableGlobal->timeNoDelivery - 1);
    EXPECT_TRUE(UpgradeManager::HasNoDelivery());
    EXPECT_EQ(UpgradeManager::NoDeliverySecondsLeft(), 1);
    Clock::JumpWallClock(1);
    EXPECT_FALSE(UpgradeManager::HasNoDelivery());
}

TEST_F(UpgradeDeliveryTest, EachRunningDeliveryIsAnnouncedTheSoonestFirst) {
    Store().SetData({.id = 1, .lvl = 2, .timedv = In(900)});
    Store().SetData({.id = 8, .lvl = 2, .timedv = In(0.5)});
    Store(4).SetData({.id = 1, .lvl = 3, .timedv = In(400)});
    Store(4).SetData({.id = 8, .lvl = 2, .timedv = In(100), .forcedv = 1});
    DataManager::GetDataRes(4)->SetUnlockState(1);

    // Of the four deliveries only those of 900 and 400 seconds are announced. The one due in half
    // a second is too close, and the forced one no longer runs. The two left come from different
    // restaurants and are still sorted together, 400 before 900.
    UpgradeManager::CheckPushNoti();
    const auto scheduled = platform::LocalNotifications::Get().Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_NEAR((scheduled[0].fireTime - DateTime::Now()).TotalSeconds(), 400, 1);
    EXPECT_NEAR((scheduled[1].fireTime - DateTime::Now()).TotalSeconds(), 900, 1);
    EXPECT_EQ(scheduled[0].intentData, R"({"noti_enum":3})");
}

TEST_F(UpgradeDeliveryTest, AGemSpeedUpPaysOnceAndOnlyForADeliveryOnItsWay) {
    DataManager::GetDataCurrency()->SetGems(10);
    Store().SetData({.id = 1, .lvl = 2, .timedv = In(600)});
    // A price of 11 is more than the 10 gems held, so nothing is paid and the delivery keeps
    // running. The next call pays 2 and leaves 8, and the repeat is refused because the delivery
    // has ended by then.
    EXPECT_FALSE(UpgradeManager::FinishDeliveryWithGems(1, Row(1, 2), 11));
    EXPECT_TRUE(UpgradeManager::FinishDeliveryWithGems(1, Row(1, 2), 2));
    EXPECT_FALSE(UpgradeManager::FinishDeliveryWithGems(1, Row(1, 2), 2));
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), 8);
    EXPECT_EQ(Arrived(), std::vector{1});
    EXPECT_EQ(analytics.Count("SPEED_UP_DELIVERY"), 1);
    EXPECT_EQ(analytics.Last("SPEED_UP_DELIVERY")["quantity"], "2");

    Store().SetData({.id = 8, .lvl = 2, .timedv = In(-1)});
    // A delivery that has arrived by itself can't be paid for, even with enough gems.
    EXPECT_FALSE(UpgradeManager::FinishDeliveryWithGems(1, Row(8, 2), 1));
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), 8);
}

TEST_F(UpgradeDeliveryTest, AnAdCutsALongDeliveryByItsRatioAndEndsAShortOne) {
    // Each pair holds the seconds left and the seconds expected after the ad, with -1 for a
    // delivery that ends at once. Half of 1001 is 500.5, which the tolerance of one second accepts
    // as 500.
    for (const auto& [left, endsIn] : {std::pair(1000, 500), {1001, 500}, {900, -1}}) {
        Store().SetData({.id = 1, .lvl = 3, .timedv = In(left)});
        EXPECT_TRUE(UpgradeManager::ShortenDeliveryByAd(1, Row(1, 3)));
        const ModelUpgradeData record = Store().GetUpgradeData(1);
        DateTime end;
        ASSERT_TRUE(DateTimeUtils::TryParseExactFormat(record.timedv, end));
        if (endsIn < 0) {
            // An ended delivery is known by its mark, not by its date.
            EXPECT_EQ(record.forcedv, 1) << left;
        } else {
            EXPECT_NEAR((end - TimeUtils::GetAntiCheatTime()).TotalSeconds(), endsIn, 1) << left;
        }
    }
    // With an unreadable date there is no remaining time to cut, so the call reports failure.
    Store().SetData({.id = 1, .lvl = 3, .timedv = "garbled"});
    EXPECT_FALSE(UpgradeManager::ShortenDeliveryByAd(1, Row(1, 3)));
}

}  // namespace
