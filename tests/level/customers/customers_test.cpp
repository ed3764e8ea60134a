/*
 * Runs a level's customers on orders chosen by each test and follows their patience, service,
 * boosters and departure. Play enters the level and sets the customers up a second time with the
 * given orders, WaitForBubbles runs the game until enough of them are waiting, and Serve hands
 * over a dish by name. The manager and the tutorial overrides are shared statics, so the order of
 * the steps in Play matters.
 */
#include "drive/level_step.h"
#include "harness/data_files.h"
#include "harness/game_test.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace {

using namespace Gameplay;

constexpr const char* kCastFile = "Restaurant_1/Customers.json";
constexpr const char* kDoughnut = "PlainDoughnut";

class CustomersTest : public GameTest {
protected:
    static CustomersManager& Manager() { return *CustomersManager::Instance(); }

    // The café's first level without its tutorial, and with these orders in place of its own.
    static void Play(const Orders& orders) {
        // Marking the tutorial as finished must come before the level is entered, or it would
        // start with the level.
        APIManager::Instance()->SetFinishedTutorial(TutorialEvent::None, 1, 1, 1);
        drive::EnterLevel(1, 1, 1);
        // The delayed first customer and the running tweens are stopped before the shutdown, so
        // nothing left from the first set-up acts on the second.
        Manager().KillTweenerDelayFirstCus();
        Tween::KillTag(TWEEN_TAG::GAMEPLAY);
        Manager().OnShutdown();
        // The override must be in place before OnSetupLevel, which builds the orders.
        TutorialManager::OverrideOrders = orders;
        Manager().OnSetupLevel();
        Manager().FireAll(false, true);
    }

    // In serving order.
    static std::vector<OrderFoodPanel*> WaitForBubbles(int count) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a
        // timeout the bubbles present are still returned.
        EXPECT_TRUE(RunUntil([=] { return Count(Manager().CurrentActiveBubbles()) == count; }));
        RunFor(0.3f);
        return Manager().CurrentOrderedActiveBubbles();
    }

    static bool Serve(const std::string& dish) { return RestaurantController::Instance()->Serve(dish, {}); }
};

TEST_F(CustomersTest, ACastThatCannotBeLoadedIsReported) {
    Play({{kDoughnut}});
    // The entries fail in three ways: a name no customer has, an empty name, and no transform.
    // Each is reported by a callback with null.
    for (const char* entry :
         {R"({"name": "Nobody", "transform": {}})", R"({"name": "", "transform": {}})", R"({"name": "Margot"})"}) {
        ReplaceDataFile(kCastFile, Format(R"({{"customerItemDataList_s": [{}]}})", entry));
        bool failed = false;
        Manager().LoadCustomers(1, [&](const CustomerItemDataInRest* cast) { failed = !cast; });
        EXPECT_TRUE(failed) << entry;
    }
    // Without any list the load throws instead of reporting, even when there is no callback.
    ReplaceDataFile(kCastFile, "{}");
    EXPECT_EQ(ErrorOf([] { Manager().LoadCustomers(1, nullptr); }), "ReadListCustomerItemData");
}

TEST_F(CustomersTest, TheLeastPatientCustomerIsServedFirstAndWalksOff) {
    Play({{kDoughnut}, {kDoughnut}});
    const auto bubbles = WaitForBubbles(2);
    EXPECT_NE(bubbles[0]->CusPosIndex(), bubbles[1]->CusPosIndex());
    // The first bubble in serving order has less patience left, which is why the one doughnut goes
    // to it below.
    EXPECT_LT(bubbles[0]->BarFillAmount(), bubbles[1]->BarFillAmount());

    // Nobody ordered juice, so serving it is refused.
    EXPECT_FALSE(Serve("Juice"));
    EXPECT_TRUE(Serve(kDoughnut));
    EXPECT_TRUE(bubbles[0]->IsOrderCompleted());
    EXPECT_FALSE(bubbles[1]->IsOrderCompleted());
    // The place is given up as soon as the order is complete, while the customer stays active
    // until the walk off is over.
    EXPECT_EQ(bubbles[0]->CusPosIndex(), -1);
    EXPECT_EQ(Manager().RemainCustomersCount(), 1);

    RunFor(5);
    EXPECT_EQ(Manager().ActiveCount(), 1);
}

TEST_F(CustomersTest, PatienceRunsThroughTheMoodsAndTheMissedDishesCanComeAgain) {
    Play({{kDoughnut, "Juice"}, {kDoughnut}});
    OrderFoodPanel& bubble = *WaitForBubbles(1).front();
    const float wait = OrderFoodPanel::WaitTimeOrigin();

    RunFor(wait * 0.55f);
    EXPECT_EQ(bubble.AnimationCurrentTimeBar(), CUSTOMER_STATE::SAD);
    // The first doughnut goes to the customer watched here and leaves the juice owing; the second
    // goes to the other customer. Being served lifts the mood from sad back to idle.
    ASSERT_TRUE(Serve(kDoughnut));
    ASSERT_TRUE(Serve(kDoughnut));
    EXPECT_EQ(bubble.AnimationCurrentTimeBar(), CUSTOMER_STATE::IDLE);

    // Sets the bar low directly, rather than waiting for the patience to run down that far.
    bubble.RunBar(0.15f);
    RunFor(0.2f);
    EXPECT_EQ(bubble.AnimationCurrentTimeBar(), CUSTOMER_STATE::ANGRY);
    EXPECT_TRUE(Shows("RedBound"));
    ASSERT_TRUE(RunUntil([&] { return !bubble.IsActiveBubble(); }));
    EXPECT_EQ(GameplayManager::CusLeavedCount2, 1);

    // Only the dish that was never served comes back, so the next order is juice alone and not the
    // original pair.
    Manager().AddOrderMissQueue();
    ASSERT_NE(Manager().GetNextOrder(), nullptr);
    EXPECT_EQ(*Manager().GetNextOrder(), Order{"Juice"});
}

TEST_F(CustomersTest, ALollipopHoldsPatienceFullUntilItsGlowEnds) {
    Play({{kDoughnut}});
    OrderFoodPanel& bubble = *WaitForBubbles(1).front();
    bubble.RunBar(0.3f);
    EXPECT_EQ(Manager().ActiveBoost_LollipopOrGroceries(false, false), 1);
    RunFor(4);
    // The refill from 0.3 has happened, and a bar below its maximum shows that patience is running
    // down again after the glow.
    EXPECT_GT(bubble.BarFillAmount(), 0.6f);
    EXPECT_LT(bubble.BarFillAmount(), OrderFoodPanel::MaxFillAmount());

    // Without its glow the bubble never hears that the lollipop is done.
    DestroyNow(bubble.FatherTransform->FindDeep("lollipopGlowRoot"));
    bubble.RunBar(0.3f);
    EXPECT_EQ(Manager().ActiveBoost_LollipopOrGroceries(false, false), 1);
    RunFor(4);
    EXPECT_FLOAT_EQ(bubble.BarFillAmount(), OrderFoodPanel::MaxFillAmount());
}

TEST_F(CustomersTest, GroceriesFlyOnceToEveryWaitingOrder) {
    Play({{kDoughnut, "Juice"}, {kDoughnut}});
    const auto bubbles = WaitForBubbles(2);
    // The result counts customers, not the three dishes they are owed. The second call finds every
    // dish already on its way and returns 0.
    EXPECT_EQ(Manager().ActiveBoost_LollipopOrGroceries(true, false), 2);
    EXPECT_EQ(Manager().ActiveBoost_LollipopOrGroceries(true, false), 0);
    RunFor(2);
    EXPECT_TRUE(bubbles[0]->IsOrderCompleted() && bubbles[1]->IsOrderCompleted());
}

TEST_F(CustomersTest, HappyHourRefillsAndHoldsPatienceUntilItEnds) {
    Play({{kDoughnut}});
    OrderFoodPanel& bubble = *WaitForBubbles(1).front();
    // Lets patience drop first, so that a full bar later proves a refill and not just a pause.
    RunFor(5);
    Manager().ActiveBoost_HappyHour(true);
    RunFor(5);
    EXPECT_FLOAT_EQ(bubble.BarFillAmount(), OrderFoodPanel::MaxFillAmount());

    Manager().ActiveBoost_HappyHour(false);
    RunFor(2);
    // Patience falls evenly over the waiting time, so two seconds after the end the bar has lost 2
    // / WaitTimeOrigin.
    EXPECT_NEAR(bubble.BarFillAmount(), OrderFoodPanel::MaxFillAmount() - 2 / OrderFoodPanel::WaitTimeOrigin(), 0.01f);
}

TEST_F(CustomersTest, ATutorialsOrdersLeadTheGeneratedOnesOrStopTheSetUp) {
    Play({{kDoughnut}});
    // With this flag the override only leads: the rest is generated, up to the level's own number
    // of customers.
    TutorialManager::MustStartWithThisOverrideOrders = true;
    const Orders orders = Manager().GetOrders();
    EXPECT_EQ(orders.front(), Order{kDoughnut});
    EXPECT_EQ(Count(orders), GameplayDataManager::Instance()->TotalCusCurrentLevel());

    // Dishes unknown to the restaurant stop the set-up with an error that names the whole order.
    TutorialManager::OverrideOrders = {{"Soup", "Tea"}};
    EXPECT_TRUE(Strings::Contains(ErrorOf([] { Manager().GetOrders(); }), "not found order: [Soup | Tea]"));
}

TEST_F(CustomersTest, TheOrdersAreLogged) {
    // Totals are grouped by the number of dishes in an order: one order of one dish, one of two,
    // none of three.
    EXPECT_EQ(CustomersManager::LogOrders({{"A"}, {"B", "C"}}, false),
              "Rest: 1, Level: 1, Class: 1\nNumber Customers: 2\nTotal OT1 = 1. Total OT2 = 1. Total OT3 = 0.\n\n"
              "Cus 00: A\nCus 01: B | C\n");
}

// Every customer waits off-screen and inactive with a closed bubble until it is called in.
TEST_F(CustomersTest, TheSetUpCastWaitsOffScreenWithClosedBubbles) {
    Play({{kDoughnut}});
    // Play has already called customers in, so the cast is set up afresh without FireAll.
    Manager().OnShutdown();
    Manager().SetupCustomers(1, GameplayHierachyManager::Instance()->CustomersFather());
    const auto cast = CustomersManager::ReadListCustomerItemData(1);
    ASSERT_TRUE(cast);
    for (const CustomerItemData& entry : cast->customerItemDataList_s) {
        SCOPED_TRACE(entry.name);
        // An entry of the data file without a customer makes at() throw, which fails the test.
        const Customer& customer = CustomersManager::Customers().at(entry.name);
        EXPECT_FALSE(customer.IsActive());
        EXPECT_EQ(customer.go->LocalPosition().x, CustomersManager::HIDE_POSITION_X);
        EXPECT_FALSE(customer.panel->IsActiveBubble());
    }
}

}  // namespace
