/*
 * Exercises the save layer on both of its sides: the stores held in memory and the JSON texts they
 * write to the preferences. Most tests change a store, then read the preference text, or write
 * that text directly and reload. A store keeps each type of value in its own map, under its name
 * with a suffix such as _i for integers and _s for strings. The game fixture, under the name Save,
 * supplies the data model, and its clock stands on 2024/06/12 until a test moves it.
 */
#include "data/save/data_manager.h"

#include "data/config/table_upgrade.h"
#include "data/records/data_achievement.h"
#include "data/records/data_daily_quest.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_restaurant.h"
#include "data/save/data_social.h"
#include "data/save/qavi_player_prefs.h"
#include "harness/game_test.h"
#include "server/sync/data_sync_utils.h"

using Save = GameTest;

TEST_F(Save, OnlyAReadWithADefaultIsStoredAndQueuedForTheCloud) {
    DataManagerBase store("shelf");
    EXPECT_EQ(store.GetInt("x"), 0);
    EXPECT_FALSE(store.HasKey("x"));
    // Reading with a default writes that default into the map, so this call changes the save
    // although it looks like a plain read. The read without one above left no key.
    EXPECT_EQ(store.GetInt("x", 3), 3);
    EXPECT_EQ(Prefs::GetString("shelf_i"), R"({"x":3})");
    EXPECT_TRUE(Strings::Contains(DataSyncUtils::ToJsonLite(), "shelf_i"));

    store.SetString("x", "text");
    // Delete takes the key out of the integer map and the string map alike. The maps stay behind
    // as empty objects, and joining the two texts checks both at once.
    store.Delete("x");
    EXPECT_EQ(Prefs::GetString("shelf_i") + Prefs::GetString("shelf_s"), "{}{}");
}

// What does not read is not lost to the defaults that the next write stores: its text is kept beside it first.
TEST_F(Save, ADamagedMapReadsAsEmptyAndIsKeptAsideBeforeTheNextWrite) {
    // Three kinds of damage: a value that is no integer, a text that is no object, and one that is
    // cut short. One bad value spoils the whole map, so "a" reads 0 in the first case although its
    // own 1 is sound.
    const std::vector<std::string> damaged = {R"({"a":1,"b":1.5})", "[1]", "{"};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        Prefs::SetString("shelf_i", damaged[i]);
        DataManagerBase store("shelf");
        EXPECT_EQ(store.GetInt("a"), 0) << damaged[i];
        // Reading alone leaves the damaged text where it was; the write that follows replaces it.
        EXPECT_EQ(Prefs::GetString("shelf_i"), damaged[i]);
        store.SetInt("c", 2);
        EXPECT_EQ(Prefs::GetString("shelf_i"), R"({"c":2})");
        // The first copy has a plain name and later ones are numbered from 2, so i = 1 gives "-2".
        // No earlier copy is overwritten.
        EXPECT_EQ(Prefs::GetString(i == 0 ? "shelf_i.unreadable" : Format("shelf_i.unreadable-{}", i + 1)), damaged[i]);
    }
    // A JSON null counts as an empty map and not as damage, so no fourth copy appears.
    Prefs::SetString("shelf_i", "null");
    EXPECT_EQ(DataManagerBase("shelf").GetInt("a"), 0);
    EXPECT_FALSE(Prefs::HasKey("shelf_i.unreadable-4"));
}

TEST_F(Save, AReloadReadsWhatTheServerWroteButKeepsTheEventStores) {
    DataModel& model = DataManager::GetDataModel();
    DataManager::SetRestaurantKeys(4, 2);
    model.achievement->AddStep(10);
    model.evtPopupData->SetInt("seen", 1);
    EXPECT_EQ(Prefs::GetString("achi"), R"({"10":{"id":10,"sc":0,"st":1,"cs":0,"rm":0}})");

    // These writes go past the stores straight to the preferences, as data from the server would,
    // so the stores know nothing of them until LoadAllDatas.
    Prefs::SetString("res4_i", R"({"total_keys":9,"unlock":1})");
    Prefs::SetString("achi", R"({"10":{"id":10,"st":3}})");
    Prefs::SetString("evtpopup_data_i", "");
    model.LoadAllDatas();
    EXPECT_EQ(DataManager::GetRestaurantKeys(4), 9);
    EXPECT_EQ(DataManager::GetNewestResId(), 4);
    EXPECT_EQ(model.achievement->GetAchievementData(10).Step, 3);
    // The event store's text was emptied above, yet its value in memory outlives the reload.
    EXPECT_EQ(model.evtPopupData->GetInt("seen"), 1);
}

// The preferences keep their texts until each store's next write, and restaurants are read from them afresh.
TEST_F(Save, AnEmptyingReloadClearsOnlyTheProgressAndOnlyInMemory) {
    DataModel& model = DataManager::GetDataModel();
    model.tutorial->SetInt("step", 4);
    model.happiness->SetInt("mark", 5);
    model.downloadKey->SetInt("file", 2);
    model.starterPack->SetInt("seen", 1);
    DataManager::SetRestaurantKeys(4, 2);
    // Unlike LoadAllDatas, this call does not fill the stores again from the preferences, so the
    // step reads 0 while its text still says 4.
    model.ReloadDatas();
    EXPECT_EQ(model.tutorial->GetInt("step"), 0);
    EXPECT_EQ(model.happiness->GetInt("mark"), 0);
    EXPECT_EQ(Prefs::GetString("tutorial_i"), R"({"step":4})");
    EXPECT_EQ(model.downloadKey->GetInt("file"), 2);
    EXPECT_EQ(model.starterPack->GetInt("seen"), 1);
    EXPECT_EQ(DataManager::GetRestaurantKeys(4), 2);
}

TEST_F(Save, ProgressOnlyRisesAndLostLevelsSurviveAReload) {
    // The second, lower value of each pair must be ignored: 8 levels stay 8, and level 2 stays at
    // stage 3.
    DataManager::SetRestaurantLevels(1, 8);
    DataManager::SetRestaurantLevels(1, 5);
    DataManager::SetLevelStage(1, 2, 3);
    DataManager::SetLevelStage(1, 2, 1);
    EXPECT_EQ(DataManager::CountLevelsByStage(1, 0), 8);
    EXPECT_EQ(DataManager::GetMaxLevelByStage(1, 3), 2);
    EXPECT_EQ(DataManager::GetRestaurantReplayLevelsWithCheck(1), 21);

    DataManager::GetDataRes(1)->AddToGameLoseData("3_1");
    // Adding the same key again leaves a single entry in the list.
    DataManager::GetDataRes(1)->AddToGameLoseData("3_1");
    DataManager::GetDataRes(1)->SetNumLoseData("12_1", 2);
    DataManager::GetDataModel().LoadAllDatas();
    EXPECT_EQ(DataManager::GetDataRes(1)->GetString("gl"), R"(["3_1"])");
    // "12_1" is not in the "gl" list, only in the counts, so the lookup has to consult those as
    // well.
    EXPECT_TRUE(DataManager::GetDataRes(1)->IsContainInGameLoseData(12, 1));
}

TEST_F(Save, AnUpgradeAndItsHiddenFollowerWorkOnlyOnceDelivered) {
    // The rows go straight into the table for restaurant 9. Level 2 of the urn names id 2 as its
    // target, and the cup is hidden, so its level follows the urn's.
    TableUpgrade::allDatas[9] = ParseJson<std::shared_ptr<UpgradeCfg>>(R"({"datas": [
        {"id": 1, "configName": "Urn", "level": 1},
        {"id": 1, "configName": "Urn", "level": 2, "waittingTime": 60, "targetIds": [2]},
        {"id": 2, "configName": "Cup", "level": 1, "hide": 1}]})");
    DataUpgrade& store = *DataManager::GetDataRes(9)->dataUpgrade;
    // The delivery time is long past, but without claimdv the upgrade is not yet delivered and the
    // cup stays at level 1.
    store.SetData({.id = 1, .lvl = 2, .timedv = "2020/01/01 00:00:00"});
    EXPECT_EQ(DataManager::GetUpgradeDataByConfigName(9, "Cup"), 1);

    // SetData replaces the whole record, so leaving out timedv here clears the earlier time to
    // null.
    store.SetData({.id = 1, .lvl = 2, .claimdv = 1});
    EXPECT_EQ(DataManager::GetUpgradeDataByConfigName(9, "Cup"), 2);
    EXPECT_EQ(store.UpgradeDataToJson(), R"({"1":[1,2,0,0,null,1,0]})");
    EXPECT_TRUE(Strings::Contains(Prefs::GetString("upgr_res9"), R"("timedv":null)"));
}

TEST_F(Save, AnOldQuestIsCutBackToTheEndOfToday) {
    DailyQuestModel quest{.id = 4, .time = "2024/06/20 10:00:00"};
    // The check also changes the quest: a time eight days ahead is lowered to the last second of
    // today. Without that cut the quest would not have expired after the jump of one day below.
    EXPECT_FALSE(quest.IsExpried());
    EXPECT_EQ(DataManager::GetDataModel().dataDailyQuest->GetModelData(4).time, "2024/06/12 23:59:59");
    Clock::JumpWallClock(86400);
    EXPECT_TRUE(quest.IsExpried());
}

TEST_F(Save, TokensLeaveThePlainSave) {
    DataSocial& social = *DataManager::GetDataModel().social;
    // This puts a token into the plain string map, where the getter still finds it. SetFbToken
    // must then remove it from there, and since both values contain "secret" the search below
    // would catch either one.
    social.SetString("fbToken", "old-secret");
    EXPECT_EQ(social.fbToken(), "old-secret");
    social.SetFbToken("new-secret");
    EXPECT_EQ(social.fbToken(), "new-secret");
    EXPECT_FALSE(Strings::Contains(Prefs::GetString("social_s"), "secret"));
    social.SetFbToken("");
    EXPECT_EQ(social.fbToken(), "");
}

TEST(TypedPrefs, KeepEveryBitAndFallBackOnRubbish) {
    using Qavi::Tools::QaviPlayerPrefs;
    // The sum is not exactly 0.3, so storing it with fewer digits or as a float would fail the
    // exact comparison.
    QaviPlayerPrefs::SetDouble("d", 0.1 + 0.2);
    EXPECT_EQ(QaviPlayerPrefs::GetDouble("d"), 0.1 + 0.2);
    QaviPlayerPrefs::SetDateTime("t", DateTime::Now());
    // Comparing with a second reading of the clock works only because the clock stands still
    // within the test.
    EXPECT_EQ(QaviPlayerPrefs::GetDateTime("t"), DateTime::Now());
    // The key "d" holds a double, which does not read as a date, so the minimum date comes back.
    EXPECT_EQ(QaviPlayerPrefs::GetDateTime("d"), DateTime::MinValue());
    QaviPlayerPrefs::SetInt("b", 2);
    // The default is not used for a key that exists: a stored 2 reads as false even though the
    // default is true.
    EXPECT_FALSE(QaviPlayerPrefs::GetBool("b", true));
}
