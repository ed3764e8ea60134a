/*
 * Feeds DataSyncUtils hand-written changes and snapshots and checks the text or stored state that
 * comes out. Changes gather in a static change set until ToJsonLite writes them as a payload,
 * while SaveData goes the other way and puts a snapshot into Prefs and the DataManager stores. The
 * comparison tests build on that: they load a local save through SaveData first, then hand over a
 * server snapshot to be weighed against it.
 */
#include "server/sync/data_sync_utils.h"

#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "harness/game_test.h"
#include "progression/rules/api_item_map_support.h"
#include "server/sync/storage_data.h"

namespace {

using SaveSync = GameTest;

TEST(ChangeSet, HoldsTheLastWordOnEachKey) {
    DataSyncUtils::AddChangedKey("social_s", "fbId", "1");
    DataSyncUtils::AddChangedKey("cr_i", "SyncUserId", 1);
    DataSyncUtils::AddDeletedKey("daily_task_i", "a");
    // Neither the two identity keys nor a deletion in daily_task_i counts as something to push.
    // The check needs a change set that is still empty, so it comes before the changes below.
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());

    DataSyncUtils::AddChangedKey("a_i", "gone", 1);
    DataSyncUtils::AddDeletedKey("a_i", "gone");
    DataSyncUtils::AddDeletedKey("b_f", "back");
    DataSyncUtils::AddChangedKey("b_f", "back", 1.f);
    DataSyncUtils::AddChangedKey("b_f", "back", 2.f);
    const Json payload = Json::Parse(DataSyncUtils::ToJsonLite());
    // Compared as text, so member order counts: the group touched first is written first, and
    // stays as an empty one when its key moves to the other.
    EXPECT_EQ(payload["a_i"].AsString(), R"({"ch":{},"del":["gone"]})");
    EXPECT_EQ(payload["b_f"].AsString(), R"({"del":[],"ch":{"back":2.0}})");
}

TEST(Upgrades, AreReadFromObjectsAndArrays) {
    const Json map = Json::Parse(*DataSyncUtils::GetUpgradeNewDataJson(
        R"({"a":[1,2,0,1],"b":[2,3,1],"c":"[3,4,0,0,null,1,1]","d":{"id":1,"lvl":5}})"));
    // Entry d comes after a with the same id 1, so its level 5 replaces 2. The three-element b is
    // dropped, while c is read although its array is wrapped in a string.
    EXPECT_EQ(map.Size(), 2);
    EXPECT_EQ(map["1"]["lvl"].AsInt(), 5);
    EXPECT_EQ(map["3"]["forcedv"].AsInt(), 1);
    // One element of the wrong type fails the whole conversion, and the result is empty.
    EXPECT_FALSE(DataSyncUtils::GetUpgradeNewDataJson(R"({"a":[1,"x",0,1]})"));
}

TEST_F(SaveSync, ASnapshotReplacesAllButWhatBelongsToTheDevice) {
    Prefs::SetString("invited_by_refcode", "friend");
    Prefs::SetInt("KeyVolumeMusic", 1);
    DataManager::SetRestaurantLevels(1, 4);
    DataSyncUtils::SaveData("{broken");
    EXPECT_EQ(DataManager::GetRestaurantLevels(1), 4);

    DataSyncUtils::SaveData(R"({"cr_i":"{\"pg\":12}"})");
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), 12);
    EXPECT_EQ(DataManager::GetRestaurantLevels(1), 0);
    // The snapshot names no restaurant, yet the first one comes out unlocked, at level 0.
    EXPECT_EQ(DataManager::GetDataRes(1)->UnlockState(), 1);
    EXPECT_FALSE(Prefs::HasKey("KeyVolumeMusic"));
    EXPECT_TRUE(Strings::Contains(DataSyncUtils::ToJson(), "friend"));
}

// A forced push sends the whole save in place of the server's: the team quest's marks, which otherwise travel as
// changes, must be in it, and a pull must put the server's in their store.
TEST_F(SaveSync, TheWholeSaveHoldsTheTeamQuestsMarks) {
    DataManagerBase& marks = *DataManager::GetDataModel().evtTeamQuest;
    marks.SetInt("intro7", 1);
    const Json whole = Json::Parse(DataSyncUtils::ToJson());
    ASSERT_TRUE(whole.Has("evt_team_quest_i"));
    // The whole save wraps a store's values as text under "ch"; the snapshot pulled below carries
    // that text directly.
    EXPECT_EQ(Json::Parse(whole["evt_team_quest_i"]["ch"].AsString())["intro7"].AsInt(), 1);

    DataSyncUtils::SaveData(R"({"evt_team_quest_i":"{\"intro8\":1}"})");
    EXPECT_EQ(marks.GetInt("intro8"), 1);
    EXPECT_EQ(marks.GetInt("intro7"), 0);
}

TEST_F(SaveSync, TheFirstDifferenceSaysWhichSaveIsAhead) {
    APIItemMapSupport::ListIdMap = {1, 4, 6};
    const Json local = {{"cr_i", R"({"pg":10})"},
                        {"res1_i", R"({"unlock":1,"lvl":30,"pc":100})"},
                        {"res4_i", R"({"unlock":1,"lvl":5,"stars":5,"pc":100})"},
                        {"upgr_res4", R"({"1":[1,2,0,0]})"}};
    DataSyncUtils::SaveData(local.Write());
    const auto changed = [&](const Json& changes) {
        Json snapshot = local;
        // A null change takes the key out of the snapshot, which is how a case gives the server no
        // upgrades.
        for (const auto& [key, value] : changes.Members())
            value.IsNull() ? void(snapshot.Remove(key)) : void(snapshot[key] = value);
        return snapshot.Write();
    };

    const Json rich = R"({"pg":999})";
    // The earlier difference decides: an unlocked res6 beats 10 gems against none, and level 4
    // against 5 loses despite more stars and 999 gems. For coins, res4 is weighed before res1, so
    // its missing 100 outweighs 999 there. In the last case cr_i is an object instead of text, and
    // its 999 gems do not count.
    for (const auto& [changes, serverHigher] : std::vector<std::pair<Json, bool>>{
             {Json(), false},
             {{{"cr_i", rich}}, true},
             {{{"cr_i", "{}"}, {"res6_i", R"({"unlock":1})"}}, true},
             {{{"cr_i", rich}, {"res4_i", R"({"unlock":1,"lvl":4,"stars":9})"}}, false},
             {{{"upgr_res4", R"({"1":[1,3,0,0]})"}}, true},
             {{{"cr_i", rich}, {"upgr_res4", nullptr}}, false},
             {{{"res1_i", R"({"unlock":1,"lvl":30,"pc":101})"}}, true},
             {{{"res1_i", R"({"unlock":1,"lvl":30,"pc":999})"}, {"res4_i", R"({"unlock":1,"lvl":5,"stars":5})"}},
              false},
             {{{"cr_i", Json{{"pg", 999}}}}, false},
         }) {
        EXPECT_EQ(DataSyncUtils::IsServerDataHigher(changed(changes)), serverHigher) << changes.Write();
    }

    // With no unlock mark, res6 is passed over despite level 9. The summary takes res4 at level 5,
    // not res1 at level 30.
    const StorageData summary = DataSyncUtils::GetServerStorageData(changed({{"res6_i", R"({"lvl":9})"}}), {});
    EXPECT_EQ((std::vector{summary.resId, summary.levelId, summary.coins, summary.playerGem}),
              (std::vector{4, 5, 100, 10}));
}

}  // namespace
