/*
 * Tests how level rows are loaded from a restaurant's data files, validated, and turned into
 * customer orders. The current restaurant, level and tier are static fields of GameplayManager, so
 * they must be set before OnSetupLevel reads them, and GenerateOrders then works on the row chosen
 * there. Several tests replace a data file first. Where rows are already loaded, Dispose has to
 * come before the next look-up for the new text to be read.
 */
#include "kitchen/level_data/gameplay_data_manager.h"

#include "engine/io/files.h"
#include "harness/data_files.h"
#include "harness/game_test.h"
#include "kitchen/config/configs_manager.h"
#include "level/play/gameplay_manager.h"

namespace {

using namespace Gameplay;

class LevelDataTest : public GameTest {
protected:
    void SetUpLevel(int rest, int level, int tier) {
        GameplayManager::CurrentRestaurant = rest;
        GameplayManager::CurrentLevel = level;
        GameplayManager::CurrentClass = tier;
        data.OnSetupLevel();
    }

    // The one shared manager, not a copy for each test.
    GameplayDataManager& data = *GameplayDataManager::Instance();
};

TEST_F(LevelDataTest, EveryShippedLevelMakesAnOrderForEachCustomer) {
    // The restaurants that are downloaded take turns in the place of a built-in one.
    for (const int rest : {1, 4, 5, 6}) {
        for (const char* file : {"DataFile.json", "GameplayConfigs.json"}) {
            ReplaceDataFile(Format("Restaurant_1/{}", file),
                            Files::Read(SourcePath(Format("assets/restaurants/{}/{}", rest, file))));
        }
        // Both caches must go, or the rows or settings of the previous restaurant would be checked
        // again under the new name.
        data.Dispose();
        ConfigsManager::Instance()->Reset();
        // The loops below stop at the first missing row, so if nothing had loaded they would pass
        // without checking anything.
        ASSERT_TRUE(data.GetGameplayData(1, 1, 1));
        for (int level = 1; data.GetGameplayData(1, level, 1); ++level) {
            for (int tier = 1; data.GetGameplayData(1, level, tier); ++tier) {
                SCOPED_TRACE(Format("restaurant {}, level {}, tier {}", rest, level, tier));
                ASSERT_NO_THROW(SetUpLevel(1, level, tier));
                Orders orders;
                EXPECT_NO_THROW(orders = data.GenerateOrders());
                // A timed level deals a fixed run of orders instead of one for each customer, so
                // its count is not compared.
                if (!data.CurrentGameplayDataRow()->IsModeTime()) EXPECT_EQ(Count(orders), data.TotalCusCurrentLevel());
            }
        }
    }
}

TEST_F(LevelDataTest, LookUpsAnswerOnlyForRowsThatExist) {
    // No version has been read yet. The look-ups below load the restaurant's files, and after them
    // the replaced version file shows.
    EXPECT_EQ(data.GetGamePlayDBVersion(), "");
    ReplaceDataFile("Restaurant_1/DataFileVersion.json", R"({"dbVersion": "v7"})");
    // Levels and tiers count from 1, so 0 is out of range at the low end, while tier 4 and level
    // 999 lie past the last rows. A missing row gives -1, which cannot be mistaken for a level
    // with no customers.
    for (const auto& [level, tier] : {std::pair(0, 1), {1, 0}, {1, 4}, {999, 1}}) {
        EXPECT_FALSE(data.GetGameplayData(1, level, tier));
        EXPECT_EQ(data.GetCustomerNumber(1, level, tier), -1);
    }
    EXPECT_EQ(data.GetGamePlayDBVersion(), "v7");
    EXPECT_FALSE(data.GetGameplayData(77, 1, 1));
    EXPECT_EQ(ErrorOf([&] { data.CheckAndLoad(0); }), "CheckAndLoad, Param: 0");

    GameplayManager::IsEndless = true;
    data.Dispose();
    EXPECT_EQ(data.GetCustomerNumber(1, 1, 1), 5);
}

TEST_F(LevelDataTest, AFileThatCannotBeReadIsReportedAndTriedAgain) {
    for (const char* id : {"Restaurant_1/GameplayConfigs.json", "Restaurant_1/DataFile.json"}) {
        const std::string sound = DataFileText(id);
        data.Dispose();
        ConfigsManager::Instance()->Reset();
        // A lone brace is not valid JSON. The load returns false instead of throwing, and the
        // failure is not remembered: the restored text loads on the next call with no Dispose
        // between.
        ReplaceDataFile(id, "{");
        EXPECT_FALSE(data.CheckAndLoad(1)) << id;
        ReplaceDataFile(id, sound);
        EXPECT_TRUE(data.CheckAndLoad(1)) << id;
    }
}

TEST_F(LevelDataTest, ARowThatCannotBePlayedStopsTheSetUp) {
    ReplaceDataFile("Restaurant_1/DataFile.json", R"({"levels": [{"classes": [
        {"gameplay": {"isFinish": 2}},
        {"gameplay": {"isFinish": 1, "timeLevel": 30}},
        {"gameplay": {"isFinish": 33, "timeLevel": 30, "numCus": 12, "winScore": 15}}]}]})");
    int tier = 0;
    for (const char* message :
         {"but the time is 0!", "greather than 0!", "is 12, but the goal is 15!", "no such level!"}) {
        // The tier goes from 1 to 4 in step with the messages. In the third row 12 customers
        // cannot reach a goal of 15, and the file has no fourth row.
        EXPECT_TRUE(ErrorOf([&] { SetUpLevel(1, 1, ++tier); }).ends_with(message)) << message;
    }
}

TEST_F(LevelDataTest, TheRowChoosesHowOrdersAreDealt) {
    // Twelve main dishes, or the orders "main" three times and "main, drink" once.
    const char* menu = R"("itemsDatas": [{"items": [6, 6, 0, 0, 0]}, {"items": [1]}, {"items": [0]}],
                          "idsListDatas": [3, 0, 0, 1, 0, 0, 0, 0, 0])";
    ReplaceDataFile("Restaurant_1/DataFile.json", Format(R"({{"levels": [{{"classes": [
        {{"gameplay": {{"isFinish": 2, "timeLevel": 60}}, "menu": {{{0}, "numOT3": 3}}}},
        {{"gameplay": {{"isFinish": 2, "timeLevel": 60, "numCus": 8}}, "menu": {{{0}, "numOT3": 1}}}},
        {{"gameplay": {{"isFinish": 2, "timeLevel": 60}}, "menu": {{{0}}}}}]}}, {{"classes": [
        {{"gameplay": {{"isFinish": 1, "numCus": 5}}, "menu": {{{0}}}}},
        {{"gameplay": {{"isFinish": 1, "numCus": 0}}, "menu": {{{0}, "numOT3": -1}}}}]}}]}})",
                                                         menu));
    struct Case {
        int level, tier;
        int orders, largeOrders;
        bool keepsLargeOrders;
    };
    // A timed level with a fixed share of large orders; one for its customers; one by order types, which are also
    // padded to the customers; and one that deals to no customers at all.
    for (const Case& want : {Case{1, 1, 50, 3, true}, {1, 2, 8, 1, false}, {1, 3, 4, 0, false}, {2, 1, 5, 0, false}}) {
        SCOPED_TRACE(Format("level {}, tier {}", want.level, want.tier));
        SetUpLevel(1, want.level, want.tier);
        const Orders orders = data.GenerateOrders();
        EXPECT_EQ(Count(orders), want.orders);
        EXPECT_EQ(CountIf(orders, [](const Order& order) { return order.size() == 3; }), want.largeOrders);
        EXPECT_EQ(data.NeedToKeepNumberOT3InLevelTime, want.keepsLargeOrders);
    }
    // The set-up accepts this row. The error comes only when the twelve dishes have no customer to
    // go to.
    SetUpLevel(1, 2, 2);
    EXPECT_TRUE(Strings::Contains(ErrorOf([&] { data.GenerateOrders(); }), "Too many foods. Missing cus."));
}

TEST_F(LevelDataTest, ACustomRowKeepsTheMenuAndEndlessLevelsStopAtTheLastRow) {
    SetUpLevel(1, 1, 1);
    // The row passed in takes the place of the one from the file, yet the level still counts 5
    // customers although this row sets nothing but a score.
    data.OnSetupLevel(true, GameplayDataRow{.winScore = 777});
    EXPECT_EQ(data.CurrentGameplayDataRow()->winScore, 777);
    EXPECT_EQ(data.TotalCusCurrentLevel(), 5);

    ReplaceDataFile("Restaurant_1/DataFileEndless.json",
                    R"({"rows": [{"gameplay": {"Goal": 1}}, {"gameplay": {"Goal": 2}}]})");
    GameplayManager::IsEndless = true;
    // Three set-ups meet only two rows, so the level must stay at 2 instead of running past the
    // end.
    for (int i = 0; i < 3; ++i) data.OnSetupLevel(false);
    EXPECT_EQ(GameplayManager::CurrentLevel, 2);
    EXPECT_EQ(data.CurrentGameplayDataRowEndless()->Goal, 2);
    EXPECT_FALSE(data.CurrentGameplayDataRow());
}

}  // namespace
