/*
 * Tests the generator that turns a menu and a row of counts into orders, each a list of dish
 * names. One rule deals an exact stock of dishes to a number of customers, one fills a timed
 * level, one draws on an endless pool, and one expands listed order types. The tests share one
 * menu, and the counts in a row have meaning only by their position in it. Dealing is random, so
 * most checks compare totals and order sizes instead of sequences.
 */
#include "kitchen/level_data/order_generator.h"

#include "harness/data_files.h"
#include "harness/engine_test.h"

namespace {

using namespace Gameplay;

// Counts follow this order: {3, 2, 1} in the first column means three A, two B and one C. An entry
// of idsListDatas says how many orders to make of the type at the same index in idsList.
const MenuDataStructure kMenu{.items = {{"cake", {"A", "B", "C"}}, {"pie", {"P", "Q"}}, {"drink", {"Tea"}}},
                              .idsList = {{{"cake"}}, {{"cake", "drink"}}, {{"pie", "pie"}}}};
const OrderGenerator kGenerator(kMenu);

// Every dish of every order, sorted: "AAB".
std::string Dishes(const Orders& orders) {
    // A multiset sorts the names and keeps repeats, so the result does not depend on the shuffle.
    std::multiset<std::string> dishes;
    for (const Order& order : orders) dishes.insert(order.begin(), order.end());
    return Strings::Join(dishes, "");
}

int CountOfSize(const Orders& orders, int size) {
    return CountIf(orders, [&](const Order& order) { return Count(order) == size; });
}

TEST(OrderGeneratorTest, DealingUsesEveryDishOnceInOrdersOfTheAskedSizes) {
    // Ten dishes for five customers with one order of three: the other 7 dishes go to 4 customers
    // as three pairs and a single.
    MenuDataRow row{.itemsDatas = {{{3, 2, 1}}, {{4, 0}}}, .numOT3 = 1};
    const Orders orders = kGenerator.GenerateFinalOrdersWithNumberOfOT3(row, 5);
    EXPECT_EQ(Dishes(orders), "AAABBCPPPP");
    EXPECT_EQ((std::array{CountOfSize(orders, 1), CountOfSize(orders, 2), CountOfSize(orders, 3)}),
              (std::array{1, 3, 1}));

    row.numOT3 = MenuDataRow::kRandomOT3;
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) seen.insert(CountOfSize(kGenerator.GenerateFinalOrdersWithNumberOfOT3(row, 5), 3));
    // Three large orders would take 9 of the 10 dishes and leave one for two customers, so 2 is
    // the most that a random share can reach.
    EXPECT_EQ(seen, (std::set{0, 1, 2}));
}

TEST(OrderGeneratorTest, CountsThatCannotBeDealtSayWhy) {
    // Each case breaks one limit. Without large orders 5 customers take at most 10 dishes, and
    // with a random share at most 15. Two large orders need 6 dishes, and out of 7 they leave one
    // for three customers. With one large order the most is 3 + 4 * 2 = 11, so 12 is already too
    // many, and 16 is more than five orders of three could hold.
    const std::vector<std::tuple<int, int, int, std::string>> cases = {
        {4, 5, 0, "[Food =4, Cus = 5, OT3 = 0]\n=> NumDish < NumCus"},
        {12, 5, 0, "OT2 is failed"},
        {16, 5, -1, "numFood > 3*numCus"},
        {5, 5, 2, "Missing food for OT3"},
        {9, 2, 3, "Missing cus for OT3"},
        {7, 5, 2, "OT1 is failed"},
        {16, 5, 1, "Too many foods. Missing cus."},
        {12, 5, 1, "OT3 is invalid!"},
    };
    for (const auto& [food, customers, ot3, message] : cases) {
        const MenuDataRow row{.itemsDatas = {{{food}}}, .numOT3 = ot3};
        const std::string error = ErrorOf([&] { kGenerator.GenerateFinalOrdersWithNumberOfOT3(row, customers); });
        EXPECT_TRUE(Strings::Contains(error, message)) << error;
    }
}

TEST(OrderGeneratorTest, ATimedLevelSpreadsItsLargeOrders) {
    MenuDataRow row{.itemsDatas = {{{1, 1, 0}}}, .numOT3 = 3};
    const Orders orders = kGenerator.GenerateOrdersForLevelTime(row);
    ASSERT_EQ(Count(orders), 50);
    EXPECT_EQ(CountOfSize(orders, 3), 3);
    // The end pointer is exclusive, so the windows are orders 0 to 2, 4 to 6 and 8 to 10. Each
    // holds exactly one of the three large orders, so there are none elsewhere.
    for (const int first : {0, 4, 8}) EXPECT_EQ(CountOfSize({&orders[first], &orders[first + 3]}, 3), 1);

    row.numOT3 = 50;
    EXPECT_EQ(CountOfSize(kGenerator.GenerateOrdersForLevelTime(row), 3), 50);
    // A timed level has 50 orders, so it cannot hold 51 large ones.
    row.numOT3 = 51;
    EXPECT_THROW(kGenerator.GenerateOrdersForLevelTime(row), Error);
    EXPECT_THROW(kGenerator.GenerateOrdersForLevelTime({.numOT3 = 0}), Error);
}

// A seeded run deals the same orders again: these two rules shuffle from the seeded generator.
TEST(OrderGeneratorTest, ASeedRepeatsTimedAndDealtOrders) {
    const MenuDataRow row{.itemsDatas = {{{3, 2, 1}}, {{2, 2}}}, .numOT3 = 2};
    const auto twice = [](const auto& deal) {
        // Seeded again before the second deal, which would otherwise go on from where the first
        // left the generator.
        Random::Seed(7);
        const Orders first = deal();
        Random::Seed(7);
        return std::pair(first, deal());
    };
    for (const auto& [first, second] : {twice([&] { return kGenerator.GenerateOrdersForLevelTime(row); }),
                                        twice([&] { return kGenerator.GenerateFinalOrdersWithNumberOfOT3(row, 5); })}) {
        EXPECT_EQ(first, second);
    }
}

TEST(OrderGeneratorTest, EndlessOrdersGiveShortColumnsTheirShare) {
    // The pool is A, B, C, P, Q and two teas, and is used up before any dish repeats.
    const Orders orders = kGenerator.GenerateOrders_Endless(70);
    int dishes = 0;
    int teas = 0;
    for (const Order& order : orders) {
        // The increment stands left of the &&, so each dish is counted, but a tea counts only
        // among the first 70. That is ten rounds of the seven-dish pool with two teas each, so 20.
        for (const std::string& dish : order) teas += ++dishes <= 70 && dish == "Tea";
    }
    // Orders are dealt whole, so the last one may run over the 70 dishes by up to two.
    EXPECT_TRUE(dishes >= 70 && dishes <= 72) << dishes;
    EXPECT_EQ(teas, 20);
}

TEST(OrderGeneratorTest, OrderTypesAreCutOrPaddedToTheCustomers) {
    // The types make one cake, two of cake with drink, and one of two pies: 3 cakes, 2 drinks and
    // 2 pies. The row has no column for drinks, so they fall back to the menu's one drink, Tea.
    const MenuDataRow row{.itemsDatas = {{{3, 0, 0}}, {{1, 1}}}, .idsListDatas = {1, 2, 1}};
    EXPECT_EQ(Dishes(kGenerator.GenerateOrders_OldCases(row, 0)), "AAAPQTeaTea");
    // Three customers for four orders: the missing A shows that the order of a single cake was
    // cut.
    EXPECT_EQ(Dishes(kGenerator.GenerateOrders_OldCases(row, 3)), "AAPQTeaTea");
    EXPECT_EQ(Count(kGenerator.GenerateOrders_OldCases(row, 6)), 6);
}

TEST(OrderGeneratorTest, AMenuThatDoesNotAddUpIsADataError) {
    // The first row asks for two cakes but counts one. The second has a count in a fourth place,
    // where the menu has three cakes. The third orders pies without a pie column, and pie has no
    // default name to fall back on.
    const std::vector<std::pair<MenuDataRow, std::string>> cases = {
        {{.itemsDatas = {{{1}}}, .idsListDatas = {2}}, "configed incorrectly"},
        {{.itemsDatas = {{{0, 0, 0, 1}}}, .idsListDatas = {1}}, "configed incorrectly"},
        {{.itemsDatas = {{{1}}}, .idsListDatas = {1, 0, 1}}, "GetDefaultName, not found id: pie"},
    };
    for (const auto& [row, message] : cases) {
        EXPECT_TRUE(Strings::Contains(ErrorOf([&] { kGenerator.GenerateOrders_OldCases(row, 0); }), message))
            << message;
    }

    MenuDataRow row{.itemsDatas = {{{1, 0, 0}}, {{3, 0}}, {{0}}}, .idsListDatas = {1, 0, 1}};
    // Dishes are numbered across the columns, so after three cakes the pies are F4 and F5. They
    // add up to 3, while the one pie order uses 2.
    EXPECT_EQ(row.GetMeaningfulErrorMsg(kMenu),
              "- The total number of pie doesn't match. The sum of F4, F5 is 3 but total pie in NumOrder is 2."
              "\n\nDev note: \nNone");
    // One cake and two pies match the orders exactly. The drink column may be left out because no
    // order asks for one.
    row.itemsDatas = {{{1}}, {{2}}};
    EXPECT_EQ(row.GetMeaningfulErrorMsg(kMenu), "");
}

}  // namespace
