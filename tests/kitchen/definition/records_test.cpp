/*
 * Checks the records behind kitchen items without entering a kitchen: component data parsed from
 * keys and JSON texts, the generated list of stack states, and the picture chosen for a level.
 */
#include "harness/engine_test.h"
#include "kitchen/definition/restaurant_item_components_container.h"
#include "level/play/gameplay_manager.h"

namespace {

using namespace Gameplay;
using Texts = std::vector<std::string>;

// Keys and texts pair up by position. The order list keeps all five keys, even the unknown and the
// repeated one, while the first "Couple" record, "Lid", stays. The empty interaction shows the
// default type.
TEST(ItemRecordsTest, AContainerKeepsTheOrderSkipsUnknownKeysAndTakesTheFirstOfTwoRecords) {
    const Texts keys = {"Couple", "Sparkle", "Gameplay.DrinkFall", "Couple", "InteractToChangeState"};
    const RestaurantItemComponentsContainer container(
        ComponentData{keys, Texts{R"({"info": {"linkedItemName": "Lid"}})", "?", R"({"runAllTargetParts": true})",
                                  R"({"info": {"linkedItemName": "Pan"}})", R"({"interactions": [{}]})"}});
    EXPECT_EQ(container.componentOrderList, keys);
    EXPECT_EQ(container.coupleData->info.linkedItemName, "Lid");
    EXPECT_TRUE(container.drinkFallData->runAllTargetParts);
    EXPECT_FALSE(container.changeStateToChangeStateData);
    EXPECT_EQ(container.interactToChangeStateData->interactions[0].type, USER_INTERACTION_TYPE::POINTER_DOWN);
}

TEST(ItemRecordsTest, BrokenComponentDataIsRefused) {
    EXPECT_TRUE(ComponentData::Validate(ComponentData{Texts{}, Texts{}}));
    EXPECT_FALSE(ComponentData::Validate(std::nullopt));
    EXPECT_FALSE(ComponentData::Validate(ComponentData{Texts{"Couple"}, Texts{}}));
    EXPECT_FALSE(ComponentData::Validate(ComponentData{Texts{"Couple"}, Texts{""}}));
    // Three ways to fail: unfinished JSON, null in place of a record, and a number where an object
    // belongs.
    for (const char* record : {"{", "null", R"({"info": 3})"}) {
        EXPECT_THROW(RestaurantItemComponentsContainer(ComponentData{Texts{"Couple"}, Texts{record}}), Error) << record;
    }
}

TEST(ItemRecordsTest, TheStateGeneratorListsEveryStackByHeight) {
    CollectionItemData data;
    data.LoadData();
    std::vector<int> byHeight(7);
    // The index is the number of pieces, and at() throws on a stack of more than six.
    for (const CollectionStateDefinition& state : data.definitions) ++byHeight.at(state.pieaceNames.size());
    EXPECT_EQ(byHeight, (std::vector{1, 3, 15, 42, 72, 72, 36}));
    EXPECT_EQ(data.definitions[4].stateName, "b1bot-b3mid");
    // The counts fit an order by rising height: 3 + 15 + 42 + 72 + 72 = 204 shorter stacks come
    // before the first of six pieces, and "empty" closes the list.
    EXPECT_EQ(data.definitions[204].stateName, "b1bot-b2mid-b3top-t1top-t2top-t3");
    EXPECT_EQ(data.definitions.back().stateName, "empty");
}

// Both ends of a range belong to it, as 11 and 20 show. Level 7 has a range with an empty name and
// level 21 has none, so both take "a".
TEST(ItemRecordsTest, ALevelWithoutAPictureOfItsOwnTakesTheFirst) {
    const ImageByLevelData images{{{1, 5, "a"}, {6, 10, ""}, {11, 20, "c"}}};
    for (const auto& [level, name] : std::map<int, std::string>{{7, "a"}, {11, "c"}, {20, "c"}, {21, "a"}}) {
        GameplayManager::CurrentLevel = level;
        EXPECT_EQ(images.GetImageName(), name) << level;
    }
}

}  // namespace
