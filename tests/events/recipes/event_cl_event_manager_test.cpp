/*
 * Runs the recipe event from choosing the current recipe to cooking its dish, then checks how
 * saved points are repaired on loading. The server's time must be known before CheckHasEvent,
 * which picks a recipe from the table. RandomScore then draws the ingredient at stake, OnWinEvent
 * adds its points to the stored collection, and ClaimReward marks what was claimed. The manager's
 * state is static, so the calls share it without passing it along.
 */
#include "events/recipes/event_cl_event_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_event_collection.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/recipes/table_event_collection.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"

using Collection = EventCL::EventManager;

namespace {

// Each ingredient needs 2 points and a win adds 1, so two wins fill it. The dish has id 100, apart
// from the ingredients' 1 to 3.
EventCL::EventData Recipe(int id, std::string from, std::string to) {
    EventCL::EventData event;
    event.event_id = id;
    event.time_from = std::move(from);
    event.time_to = std::move(to);
    event.final_ingredient.id = 100;
    for (int item = 1; item <= 3; ++item) {
        event.ingredient_datas.push_back({.id = item, .goal_number = 2, .add_score = 1});
    }
    return event;
}

// Three recipes: one that has ended, one that runs through January 2027 and one still to come.
class RecipeEventTest : public GameTest {
protected:
    RecipeEventTest() {
        auto table = std::make_shared<TableEventCollection>();
        table->datas = {Recipe(1, "2026/12/01 00:00:00", "2027/01/01 00:00:00"),
                        Recipe(2, "2027/01/01 00:00:00", "2027/02/01 00:00:00"),
                        Recipe(3, "2027/02/01 00:00:00", "2027/03/01 00:00:00")};
        GameConfigManager::Instance()->tableCollectEvent = table;
        GameConfigManager::Instance()->tableGlobal->unlockBook = LevelConfigure(1, 0, 1);
        // These statics survive from test to test; a flag left set would make CheckHasEvent skip
        // its choice.
        Collection::eventData = nullptr;
        Collection::isCheckHasEvent = false;
        Collection::indexIngreCollected = -1;
    }
    static DataEventCollection& Store() { return *DataManager::GetDataModel().eventCollect; }
    static void StartAt(DateTime now) {
        // The time comes first because a check made without it still uses up the run's one choice.
        TimeUtils::SyncServerTime(now);
        Collection::CheckHasEvent();
    }
};

}  // namespace

TEST_F(RecipeEventTest, ChoosesTheRunningRecipeOnceARun) {
    Collection::CheckHasEvent();
    EXPECT_EQ(Collection::eventData, nullptr) << "chosen before the server's time was known";
    TimeUtils::SyncServerTime(DateTime(2027, 1, 10));
    Collection::CheckHasEvent();
    EXPECT_EQ(Collection::eventData, nullptr) << "the choice is made once a run";

    Collection::isCheckHasEvent = false;
    Collection::CheckHasEvent();
    ASSERT_NE(Collection::eventData, nullptr);
    EXPECT_EQ(Collection::eventData->event_id, 2);

    // Half a second before the end, the remaining time comes out as 0 whole seconds, and
    // RandomScore treats that as over.
    TimeUtils::SyncServerTime(DateTime(2027, 1, 31, 23, 59, 59) + TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(Collection::GetTimeRemainingCurrentEvent(), 0);
    EXPECT_EQ(Collection::RandomScore(), nullptr) << "half a second left is no time left";
}

TEST_F(RecipeEventTest, AWinCollectsTheIngredientShownAtStake) {
    StartAt(DateTime(2027, 1, 10));
    const EventCL::IngredientData* atStake = Collection::RandomScore();
    ASSERT_NE(atStake, nullptr);
    EXPECT_EQ(Collection::RandomScore(), atStake);
    Collection::OnWinEvent();
    EXPECT_EQ(Store().GetScore(2, atStake->id), 1);
    EXPECT_EQ(Collection::GetIndexIngreCollected(), atStake->id) << "kept for the map to fly it";

    Collection::ResetCacheCollected();
    Collection::OnWinEvent();
    EXPECT_NE(Collection::GetIndexIngreCollected(), -1) << "a win with nothing drawn draws";
}

TEST_F(RecipeEventTest, AnEndlessRunCollectsOnlyFromItsGoal) {
    StartAt(DateTime(2027, 1, 10));
    const EventCL::IngredientData* atStake = Collection::RandomScore();
    ASSERT_NE(atStake, nullptr);
    // The goal is inclusive: 199 adds nothing and drops the ingredient at stake, while 200
    // collects. The score below is 1 whichever ingredient is drawn next, since the failed run
    // added none.
    Collection::OnWinEvent(true, 199);
    EXPECT_EQ(Store().GetScore(2, atStake->id), 0);
    EXPECT_EQ(Collection::GetIndexIngreCollected(), -1) << "nothing added, so nothing may fly into the book";

    const EventCL::IngredientData* next = Collection::RandomScore();
    Collection::OnWinEvent(true, 200);
    EXPECT_EQ(Store().GetScore(2, next->id), 1);
}

TEST_F(RecipeEventTest, ClaimsComeInOrderAndTheDishLast) {
    StartAt(DateTime(2027, 1, 10));
    const EventCL::IngredientData* ingredient = nullptr;
    EXPECT_FALSE(Collection::HasItemToClaim(ingredient));

    Store().AddScore(2, 3, 2);
    // Ingredient 3 reached its goal first and 2 went past it, yet 2 is offered first: the order
    // follows the ids, not the points or the time of completion.
    Store().AddScore(2, 2, 5);
    ASSERT_TRUE(Collection::HasItemToClaim(ingredient));
    EXPECT_EQ(ingredient->id, 2);

    for (int item : {1, 2, 3}) Collection::ClaimReward(item);
    // The pointer still holds ingredient 2 from the earlier call, so the call has to overwrite it.
    // True together with a null pointer means that the dish is next.
    ASSERT_TRUE(Collection::HasItemToClaim(ingredient));
    EXPECT_EQ(ingredient, nullptr) << "only the dish waits";

    Collection::ClaimReward(100);
    EXPECT_FALSE(Collection::HasItemToClaim(ingredient));
    EXPECT_EQ(Collection::RandomScore(), nullptr);
    Collection::OnWinEvent();
    // Three ingredients and the dish make four entries.
    EXPECT_EQ(Store().GetModelData(2).data.size(), 4u) << "a cooked recipe collects no more";
}

TEST_F(RecipeEventTest, TheBookOpensByItselfOncePerRecipe) {
    // Despite its name, true means that the book has already opened for this recipe.
    EXPECT_FALSE(Collection::IsShowPopupOneTime(2));
    Collection::SetKeyShowPopupOneTime(2);
    EXPECT_TRUE(Collection::IsShowPopupOneTime(2));
    EXPECT_FALSE(Collection::IsShowPopupOneTime(3));
}

TEST(DataEventCollectionRepair, KeepsStrayPointsThatHaveNoPartner) {
    Prefs::SetString("evt_food",
                     R"({"0":{"data":[{"score":2,"id":1},{"score":4,"id":3}]},"11":{"data":[{"score":5,"id":1}]}})");
    DataEventCollection store;
    // The points under recipe 0 move to recipe 11: ingredient 1 gets 5 + 2 = 7, and ingredient 3,
    // which had no entry there, gets a new one with 4. Recipe 0 is left empty in the save, so a
    // later load finds nothing to add twice.
    EXPECT_EQ(store.GetScore(11, 1), 7);
    EXPECT_EQ(store.GetScore(11, 3), 4);
    EXPECT_TRUE(store.GetModelData(0).data.empty());
    EXPECT_EQ(Prefs::GetString("evt_food"),
              R"({"0":{"data":[]},"11":{"data":[{"score":7,"isClaim":0,"id":1},{"score":4,"isClaim":0,"id":3}]}})");
}

TEST(DataEventCollectionRepair, KeepsAnUnreadableSaveAside) {
    Prefs::SetString("evt_food", R"({"1":{"data":[)");
    DataEventCollection store;
    // Adding points writes evt_food anew, so the text that could not be parsed must already be
    // kept under its own key.
    store.AddScore(1, 2, 3);
    EXPECT_EQ(Prefs::GetString("evt_food.unreadable"), R"({"1":{"data":[)");
}

// A login loads the tables anew; the recipe chosen before must not be read from freed rows.
TEST_F(RecipeEventTest, TheChosenRecipeOutlivesTablesLoadedAnew) {
    std::weak_ptr<TableEventCollection> first = GameConfigManager::Instance()->tableCollectEvent;
    StartAt(DateTime(2027, 1, 10));
    ASSERT_NE(Collection::eventData, nullptr);
    // This drops the config's hold on the first table. The weak pointer adds none of its own, so
    // the table lives on only if the manager shares ownership of it.
    GameConfigManager::Instance()->tableCollectEvent = std::make_shared<TableEventCollection>();
    EXPECT_FALSE(first.expired());
    EXPECT_EQ(Collection::eventData->event_id, 2);
    EXPECT_GT(Collection::GetTimeRemainingCurrentEvent(), 0);
}
