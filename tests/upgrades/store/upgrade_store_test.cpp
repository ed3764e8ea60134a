/*
 * Checks how upgrade records survive being saved as text and read again, and how a record's flags
 * and delivery time decide its state. Reread writes a text under the storage key and hands back a
 * new store over it, so what a test sees comes from the text and not from memory.
 */
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/game_test.h"

namespace {

// A restaurant's upgrade records as the preferences hold them, read by a store that has not loaded yet.
class UpgradeStoreTest : public GameTest {
protected:
    static std::unique_ptr<DataUpgrade> Reread(const std::string& stored) {
        Prefs::SetString("upgr_res4", stored);
        auto store = std::make_unique<DataUpgrade>();
        store->SetPrefix("upgr_res4");
        return store;
    }
};

TEST_F(UpgradeStoreTest, AnItemWithoutARecordIsAtLevelOneUntilItsRecordIsSaved) {
    DataUpgrade& store = *DataManager::GetDataRes(4)->dataUpgrade;
    EXPECT_EQ(store.GetStorageKey(), "upgr_res4");
    EXPECT_EQ(store.CountAllUpgradeMade(), 0);  // Never read.
    ModelUpgradeData record = store.GetUpgradeData(3);
    EXPECT_EQ(record.lvl, 1);
    // Asking for a missing item returns a level one record without adding it, so reading alone
    // never creates an entry.
    EXPECT_EQ(store.GetDictModelUpgradeData()->size(), 0u);

    record.lvl = 2;
    store.SaveUpgradeData(record);
    EXPECT_EQ(Reread(Prefs::GetString("upgr_res4"))->GetUpgradeData(3).lvl, 2);
}

TEST_F(UpgradeStoreTest, OlderTextsStillReadAndADamagedOneStartsEmptyAndIsOverwritten) {
    // Written before the flags came in, and with the delivery time as null.
    const auto old = Reread(R"({"2":{"id":2,"lvl":3,"eff":1},"5":{"id":5,"lvl":2,"timedv":null,"claimdv":1}})");
    EXPECT_EQ(old->GetUpgradeData(2).lvl, 3);
    EXPECT_EQ(old->GetUpgradeData(2).forcedv, 0);
    EXPECT_TRUE(old->GetUpgradeData(5).timedv.empty());
    // The count adds up the levels themselves, 3 + 2 = 5, and not the steps above level one, which
    // would give 3.
    EXPECT_EQ(old->CountAllUpgradeMade(), 5);

    const auto damaged = Reread(R"({"2":{"id":2,"lvl":3)");
    // The cut-off text named level 3, but nothing of it is kept, so the item falls back to level
    // one.
    EXPECT_EQ(damaged->GetUpgradeData(2).lvl, 1);
    damaged->SaveUpgradeData({.id = 7, .lvl = 2});
    EXPECT_EQ(Reread(Prefs::GetString("upgr_res4"))->GetUpgradeData(7).lvl, 2);
}

TEST_F(UpgradeStoreTest, AFlagOrAnUnreadableTimeIsNeverOnItsWay) {
    const std::string later = "2099/01/01 00:00:00";
    struct Case {
        ModelUpgradeData record;
        bool onItsWay;
        bool uncollected;
    };
    // A claim ends everything, even with a time still ahead. A forced, past or unreadable time
    // counts as arrived but still to be collected, so a bad text cannot hold a delivery back for
    // good. With no time at all there is no delivery to collect.
    const Case cases[] = {
        {{.lvl = 2, .timedv = later}, true, true},
        {{.lvl = 2, .timedv = later, .claimdv = 1}, false, false},
        {{.lvl = 2, .timedv = later, .forcedv = 1}, false, true},
        {{.lvl = 2, .timedv = "soon"}, false, true},
        {{.lvl = 2, .timedv = "2000/01/01 00:00:00"}, false, true},
        {{.lvl = 2}, false, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.record.IsCountdown(), test.onItsWay) << test.record.timedv;
        EXPECT_EQ(test.record.HasUncollectedDelivery(), test.uncollected) << test.record.timedv;
    }
}

}  // namespace
