/*
 * Checks the text that four record stores save in Prefs and how they read it back. Two keys are
 * crossed with the class names: DataEventFood saves under evt_collect and DataEventCollection
 * under evt_food, so renaming either to match would lose or mix up existing saves.
 */
#include "data/records/data_app_request.h"
#include "data/records/data_event_collection.h"
#include "data/records/data_event_food.h"
#include "data/records/data_world_tour.h"
#include "harness/engine_test.h"

TEST(DataEventFood, StoresEachLevelOnceAndReadsAReplacedSave) {
    DataEventFood store;
    EXPECT_FALSE(store.IsClaimGiftLevel(7, 3));
    EXPECT_FALSE(Prefs::HasKey("evt_collect"));

    for (int level : {1, 2, 2}) store.SetUnLockCard(7, level);
    store.SetClaimGiftLevel(7, 3);
    store.SetLevel(7, 3);
    EXPECT_EQ(Prefs::GetString("evt_collect"), R"({"7":{"event_id":7,"level":3,"atp":0,"clg":[3],"ulc":[1,2]}})");

    // Changes the save behind the store's back, which takes effect with LoadAllDatas. A null list
    // reads as empty.
    Prefs::SetString("evt_collect", R"({"7":{"event_id":7,"level":9,"clg":null}})");
    store.LoadAllDatas();
    EXPECT_EQ(store.GetLevel(7), 9);
    EXPECT_FALSE(store.IsClaimGiftLevel(7, 3));
}

TEST(DataEventCollection, StartsAfreshFromADamagedText) {
    // Cut off inside the list, so it cannot be parsed; the scores 3 and 1 then add up from nothing
    // to 4.
    Prefs::SetString("evt_food", R"({"1":{"data":[)");
    DataEventCollection store;
    store.AddScore(1, 2, 3);
    store.AddScore(1, 2, 1);
    store.SetClaim(1, 100);
    EXPECT_EQ(Prefs::GetString("evt_food"),
              R"({"1":{"data":[{"score":4,"isClaim":0,"id":2},{"score":0,"isClaim":1,"id":100}]}})");
}

TEST(DataEventCollection, MovesMisfiledScoresOnce) {
    DataEventCollection store;
    EXPECT_EQ(store.GetScore(11, 1), 0);

    Prefs::SetString("evt_food", R"({"0":{"data":[{"score":2,"id":1}]},"11":{"data":[{"score":5,"id":1}]}})");
    // The 2 from event 0 joins the 5 in event 11. A second load must give 7 again, not 9.
    for (int load = 0; load < 2; ++load) {
        store.LoadAllDatas();
        EXPECT_EQ(store.GetScore(11, 1), 7);
        EXPECT_TRUE(store.GetModelData(0).data.empty());
    }
}

TEST(DataWorldTour, KeepsAStageForEachOfThreeLevels) {
    DataWorldTour store;
    store.SetLevelStage(3, 1, 2);
    store.SetLevelStage(3, 3, 1);
    EXPECT_EQ(Prefs::GetString("world_tour"), R"({"3":{"rest_id":3,"lvl1":2,"lvl2":0,"lvl3":1}})");
    EXPECT_EQ(store.GetLevelStage(3, 3), 1);
    EXPECT_EQ(store.GetLevelStage(3, 4), 0);
}

TEST(DataAppRequest, RemembersAnAskAcrossRuns) {
    // A new object at each step, so the time has to come from the save.
    ModelAppRequestData ask = DataAppRequest().GetAppRequestData("ada");
    ask.time = "03/05/2024";
    DataAppRequest().SaveData(ask);
    EXPECT_EQ(DataAppRequest().GetAppRequestData("ada").time, "03/05/2024");
}
