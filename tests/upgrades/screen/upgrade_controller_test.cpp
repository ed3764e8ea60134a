/*
 * Drives the café's upgrade screen as a player would and checks what it shows against the coins,
 * gems and item records behind it. The fixture sets the café's level and records first, and Open
 * then builds the screen and gives it time before a test touches it. From there a test picks a
 * cell, presses a button of the detail panel and lets game time pass, since closing, deliveries
 * and the progress bar need time to finish. Balances, records and economy settings are shared
 * state, so each has to be set before the step that reads it.
 */
#include "upgrades/screen/upgrade_controller.h"

#include <set>

#include "app/guide/table_tutorial_map.h"
#include "app/guide/tutorial_map_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/records/model_upgrade_data.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/date_time_utils.h"
#include "harness/game_test.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/screen/upgrade_btn_controller.h"
#include "upgrades/screen/upgrade_detail_controller.h"
#include "upgrades/screen/upgrade_item_controller.h"
#include "upgrades/screen/upgrade_tab_controller.h"
#include "upgrades/widgets/upgrade_progress_controller.h"

namespace {

constexpr int kCafe = 1;
constexpr int kFryer = 1, kPlates = 2, kDough = 3, kOven = 7, kJuice = 8, kCups = 11;

class LegacyUpgradeTest : public GameTest {
protected:
    LegacyUpgradeTest() {
        // The guided tutorials, the delivery's among them, are tested with the guide.
        TutorialMapManager::ListTutorial.clear();
        DataManager::GetDataRes(kCafe)->SetUnlockState(1);
        // The lock cases lean on level 7: the oven opens at 9, the juice machine's third level at
        // 10 and the berries' second at 13. Raising this to 9 would already put the oven on sale.
        DataManager::SetRestaurantLevels(kCafe, 7);
        // kCups is the highest id among the constants, so the loop gives ids 1 to 11 a record at
        // level one. A test then replaces just the records it cares about.
        for (int item = 1; item <= kCups; ++item) Store().SetData({.id = item, .lvl = 1, .eff = 1});
        EventManager::onUpgradeItem.Add([this] { ++upgradeEvents; });
    }

    static DataUpgrade& Store() { return *DataManager::GetDataRes(kCafe)->dataUpgrade; }
    static DataRestaurant& Cafe() { return *DataManager::GetDataRes(kCafe); }
    static DataCurrency& Wallet() { return *DataManager::GetDataCurrency(); }

    // Invalid means that no tab was asked for, which leaves the choice to the screen. The callback
    // handed to the popup counts into hides, apart from an action set later with SetActionOnClose.
    Ref<UpgradeController> Open(UpgradeTab tab = UpgradeTab::Invalid) {
        const UpgradeArgs args{LoadRestaurantManager::Instance()->UpgradeSprites_Load(kCafe), kCafe,
                               TableUpgrade::GetUpgradeCfg(kCafe), tab};
        const auto screen =
            PopupManager::Open<UpgradeController>(UpgradeController::kTemplate, args, [this] { ++hides; });
        // Gives the screen time to open, so that its cells and selection can be read as soon as
        // this returns.
        RunFor(0.6f);
        return screen;
    }
    // Matches on the row the cell shows now. A reference has no empty value to return, so a
    // missing item throws and the failure names the id.
    static UpgradeItemController& Cell(const Ref<UpgradeController>& screen, int itemId) {
        for (const Ref<UpgradeItemController>& cell : screen->listUpgradeItemCtrl) {
            if (cell->currentData.id == itemId) return *cell;
        }
        throw std::runtime_error(Format("no cell of item {}", itemId));
    }
    static bool OnMachines(const Ref<UpgradeController>& screen) { return screen->upgradeMachineTab->IsActiveSelf(); }

    int upgradeEvents = 0;
    int hides = 0;
};

TEST_F(LegacyUpgradeTest, WithNoTabAskedItOpensWhereTheRecommendationLies) {
    // The fryer is the cheapest recommended upgrade, so the machines open.
    Cafe().SetCoins(0);
    Ref<UpgradeController> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(OnMachines(screen));
    EXPECT_EQ(screen->selectedItem->currentData.id, kFryer);
    EXPECT_TRUE(Cell(screen, kFryer).recommendItem);
    EXPECT_FALSE(Cell(screen, kPlates).recommendItem) << "a higher recommend than the screen's lowest has no mark";
    // The first screen is cleared and given a second to go, so the next Open starts afresh from
    // the records changed below.
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);

    // With the machines bought as far as they go for now, the dough's recommendation wins.
    Store().SetData({.id = kFryer, .lvl = 2, .eff = 1, .claimdv = 1});
    Store().SetData({.id = kPlates, .lvl = 2, .eff = 1});
    screen = Open();
    EXPECT_FALSE(OnMachines(screen));
    EXPECT_EQ(screen->selectedItem->currentData.id, kDough);
}

TEST_F(LegacyUpgradeTest, OnePressBuysWhenThePlayerCanPayAndTheTabsAndBarFollow) {
    Cafe().SetCoins(60);
    const Ref<UpgradeController> screen = Open(UpgradeTab::Ingredient);
    Tap(Cell(screen, kDough).btnUpgrade->node());
    RunFor(0.5f);
    ASSERT_EQ(screen->selectedItem->currentData.id, kDough);
    Tap(screen->upgradeDetailController->btnUpgrade->node());
    EXPECT_FALSE(Plays("Sound_Click_Button")) << "the panel's button has no click of its own";
    // The dough costs 35 of the 60 coins. Coins, record, cell and event are all checked with no
    // RunFor after the press, so the purchase has to be booked by the press itself and not by a
    // later animation.
    EXPECT_EQ(Cafe().Coins(), 25);
    EXPECT_EQ(Store().GetUpgradeData(kDough).lvl, 2);
    EXPECT_EQ(Cell(screen, kDough).currentData.level, 2);
    EXPECT_EQ(upgradeEvents, 1);
    // The bar waits a moment and then fills, so its text is read after both are over.
    RunFor(1.5f);
    // Multiplying by 100 before dividing keeps whole numbers useful: 1 step of 40 gives 100 / 40 =
    // 2, where 1 / 40 taken first would give 0.
    EXPECT_EQ(TextOf("txtProgressAmount"),
              Format("{}%", GameUtils::UpgradeMadeCount(kCafe) * 100 / GameUtils::UpgradeFullStepCount(kCafe)));
}

// Only the level reached against the current row boxes an item: one bought up to a row out of reach stays on sale.
TEST_F(LegacyUpgradeTest, ALevelOutOfReachIsBoxedWithTheLevelThatOpensIt) {
    constexpr int kBerries = 6;
    Store().SetData({.id = kJuice, .lvl = 2, .eff = 1});  // Its third level opens with level 10.
    Store().SetData({.id = kBerries, .lvl = 2, .eff = 1});
    const Ref<UpgradeController> screen = Open(UpgradeTab::Machine);
    EXPECT_EQ(Cell(screen, kJuice).state, UPGRADE_STATE::AVAILABLE);
    EXPECT_EQ(Cell(screen, kFryer).state, UPGRADE_STATE::AVAILABLE);
    // The oven holds level one, and that row itself asks for level 9, more than the café's 7. The
    // juice machine's held row is within reach, so it stays on sale although its next one is not.
    EXPECT_EQ(Cell(screen, kOven).state, UPGRADE_STATE::LOCK);
    Tap(Cell(screen, kOven).btnUpgrade->node());
    RunFor(0.5f);
    ASSERT_EQ(screen->selectedItem->currentData.id, kOven);
    EXPECT_EQ(screen->upgradeDetailController->txtUnlockAt->GetText(), "Unlocks at level 9");

    // The berries' second level opens with level 13 and their third with 16: the panel names the level held.
    screen->AutoSelectItem(kBerries, false);
    ASSERT_EQ(screen->selectedItem->currentData.id, kBerries);
    ASSERT_EQ(Cell(screen, kBerries).state, UPGRADE_STATE::LOCK);
    // Level 13 belongs to the row held and 16 to the next one, so reading the row to buy would
    // show the wrong number here.
    EXPECT_EQ(screen->upgradeDetailController->txtUnlockAt->GetText(), "Unlocks at level 13");
}

// The juice machine's third level opens with level 10: owned, it is boxed until then all the same.
TEST_F(LegacyUpgradeTest, AnItemWithEveryRowOwnedIsBoxedWhileItsLastRowIsOutOfReach) {
    Store().SetData({.id = kJuice, .lvl = 3, .eff = 1, .claimdv = 1});
    const Ref<UpgradeController> screen = Open(UpgradeTab::Machine);
    EXPECT_EQ(Cell(screen, kJuice).state, UPGRADE_STATE::LOCK);
    Cell(screen, kJuice).OnSelectItem(false, false);
    // The café's 7 is below the 10 that the last row asks for, so the lock wins over being full,
    // and the panel has to agree with the cell.
    EXPECT_TRUE(screen->upgradeDetailController->lockRoot->IsActiveSelf());
    EXPECT_FALSE(screen->upgradeDetailController->fullRoot->IsActiveSelf());
    EXPECT_EQ(screen->upgradeDetailController->txtUnlockAt->GetText(), "Unlocks at level 10");
}

// The juice machine costs 50 coins, so the 10 held leave 40 to be covered by gems. Three rounds
// follow: too few gems from the start, gems lost while the dialog is open, and enough gems. The
// first two must leave the record at level one, or the third would not be buying the second level.
TEST_F(LegacyUpgradeTest, CoinsShortAlwaysOfferTheExchangeWhichChecksTheGemsOnConfirm) {
    Cafe().SetCoins(10);
    Wallet().SetGems(1);  // The juice machine is 40 coins short: 2 gems.
    Ref<UpgradeController> screen = Open(UpgradeTab::Machine);
    Cell(screen, kJuice).OnSelectItem(false, false);
    Tap(screen->upgradeDetailController->btnUpgrade->node());
    Settle();
    // The dialog opens with 1 gem held against a price of 2, so the press alone does not turn the
    // player away.
    ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIUpgradeConvert));
    Tap("btnUpgrade");
    RunFor(1);
    EXPECT_EQ(Wallet().Gems(), 1) << "nothing is spent without the gems";
    EXPECT_EQ(Store().GetUpgradeData(kJuice).lvl, 1);
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);

    // Gems held at the press but gone by the confirmation.
    Wallet().SetGems(5);
    screen = Open(UpgradeTab::Machine);
    Cell(screen, kJuice).OnSelectItem(false, false);
    Tap(screen->upgradeDetailController->btnUpgrade->node());
    Settle();
    // The balance drops between the press and the confirmation, so a check made only at the press
    // would let this purchase through.
    Wallet().SetGems(1);
    Tap("btnUpgrade");
    RunFor(1);
    EXPECT_EQ(Wallet().Gems(), 1);
    EXPECT_EQ(Store().GetUpgradeData(kJuice).lvl, 1);
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);

    Wallet().SetGems(5);
    screen = Open(UpgradeTab::Machine);
    Cell(screen, kJuice).OnSelectItem(false, false);
    Tap(screen->upgradeDetailController->btnUpgrade->node());
    Settle();
    Tap("btnUpgrade");
    RunFor(1);
    // The gems pay for the missing 40 coins and not for the whole price: 5 - 2 leaves 3 gems, and
    // the 10 coins are spent as well.
    EXPECT_EQ(Wallet().Gems(), 3);
    EXPECT_EQ(Cafe().Coins(), 0);
    EXPECT_EQ(Store().GetUpgradeData(kJuice).lvl, 2);
}

TEST_F(LegacyUpgradeTest, ASpeedUpCostsByTheEconomyOfThePlayer) {
    TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    // CalculateDeliveryCost is handed only the seconds, so the rates and the choice of economy
    // reach it through shared settings that must be in place before the call.
    global.deliverMinTime = 300;
    global.deliverCostMinTime = 1;
    GameUtils::isNewUserEco = true;
    // Up to the minimum time of 300 seconds the price is 1. Beyond it the expected prices are 2
    // gems for each started 900 seconds: 901 starts a second block and costs 4, 1801 a third and
    // costs 6.
    for (const auto& [seconds, gems] :
         std::vector<std::pair<int, int>>{{300, 1}, {301, 2}, {899, 2}, {900, 2}, {901, 4}, {1800, 4}, {1801, 6}}) {
        EXPECT_EQ(UpgradeDetailController::CalculateDeliveryCost(seconds), gems) << seconds << " s, new economy";
    }
    GameUtils::isNewUserEco = false;
    global.deliverCostTimeSecs = 60;
    global.deliverCostRate = 1;
    // The expected prices follow seconds / 60, rounded with halves going to the even number and
    // never below 1. So 20 / 60 rounds to 0 and is raised to 1, 1.5 becomes 2, and 2.5 also
    // becomes 2, where rounding halves up would give 3.
    for (const auto& [seconds, gems] : std::vector<std::pair<int, int>>{{20, 1}, {90, 2}, {150, 2}}) {
        EXPECT_EQ(UpgradeDetailController::CalculateDeliveryCost(seconds), gems) << seconds << " s, old economy";
    }
}

TEST_F(LegacyUpgradeTest, ABoughtDeliveryCountsDownInThePanelAndArrivesByGems) {
    Cafe().SetCoins(200);
    Wallet().SetGems(5);
    Store().SetData({.id = kFryer, .lvl = 2, .eff = 1, .claimdv = 1});
    const Ref<UpgradeController> screen = Open(UpgradeTab::Machine);
    Cell(screen, kFryer).OnSelectItem(false, false);
    Tap(screen->upgradeDetailController->btnUpgrade->node());
    RunFor(1.5f);
    EXPECT_EQ(Cell(screen, kFryer).state, UPGRADE_STATE::COUNT_DOWN);
    // The tab has moved on to its next recommendation by itself; the player goes back to the fryer.
    EXPECT_NE(screen->selectedItem->currentData.id, kFryer);
    Tap(Cell(screen, kFryer).btnUpgrade->node());
    RunFor(1);
    ASSERT_TRUE(screen->upgradeDetailController->deliverRoot->IsActiveSelf());
    // Under a minute left costs the least.
    EXPECT_EQ(screen->upgradeDetailController->currentGemDelivery, 1);
    // The purchase took 2 of the 5 gems, so the speed-up below starts from 3 and its single gem
    // shows as 2.
    EXPECT_EQ(Wallet().Gems(), 3);

    Tap(screen->upgradeDetailController->btnSpeedUp->node());
    EXPECT_EQ(Wallet().Gems(), 2);
    // The flag ends the countdown but does not collect the delivery, which is why the box still
    // has to be handed over and confirmed before the cell changes.
    EXPECT_EQ(Store().GetUpgradeData(kFryer).forcedv, 1);
    // The panel keeps its view until the screen notices the arrival; a second press pays nothing.
    EXPECT_TRUE(screen->upgradeDetailController->deliverRoot->IsActiveSelf());
    EXPECT_FALSE(screen->upgradeDetailController->notClaimRoot->IsActiveSelf());
    Tap(screen->upgradeDetailController->btnSpeedUp->node());
    EXPECT_EQ(Wallet().Gems(), 2);
    // The screen's check hands the box over.
    ASSERT_TRUE(RunUntil([] { return Shows("btnOk"); }, 5));
    Tap("btnOk");
    RunFor(1.5f);
    // The third level is the fryer's last, so the cell ends as full and not back on sale.
    EXPECT_EQ(Cell(screen, kFryer).state, UPGRADE_STATE::FULL);
}

// The bars of a delivery on its way are those of its top level when no level comes after it: every property the
// level has, also one that the level before already had.
TEST_F(LegacyUpgradeTest, ALastLevelOnItsWayShowsTheBarsOfTheTopLevel) {
    // High enough that the level lock cannot get in the way of the countdown state.
    DataManager::SetRestaurantLevels(kCafe, 30);
    // Counted from DeliveryNow and 600 seconds ahead, so the delivery is still on its way after
    // the time that Open runs.
    const DateTime due = ModelUpgradeData::DeliveryNow().AddSeconds(600);
    Store().SetData({.id = kOven, .lvl = 3, .eff = 1, .timedv = DateTimeUtils::ToStringFormatExact(due)});
    const Ref<UpgradeController> screen = Open(UpgradeTab::Machine);
    ASSERT_EQ(Cell(screen, kOven).state, UPGRADE_STATE::COUNT_DOWN);
    Cell(screen, kOven).OnSelectItem(false, false);
    const UpgradeDetailController& panel = *screen->upgradeDetailController;
    ASSERT_TRUE(panel.deliverRoot->IsActiveSelf());
    // With no level after the top one, the row to upgrade to is the current row itself, so
    // comparing these two would find no difference to show.
    ASSERT_EQ(panel.currentData.level, panel.upgradeData.level);
    // Guards the meaning of the last check: the capacity did not grow with this level, so bars
    // picked by what changed since the previous row would leave it out.
    ASSERT_EQ(panel.prevData.capacity, panel.currentData.capacity);
    std::set<UPGRADE_PROPERTY> shown;
    for (const Ref<UpgradeProgressController>& bar : panel.upgradeProgress) {
        if (bar->IsActiveSelf()) shown.insert(bar->upgradeProperty);
    }
    // Comparing whole sets also fails on a bar too many, and the order of the bars does not
    // matter.
    EXPECT_EQ(shown, (std::set{UPGRADE_PROPERTY::COOK_TIME, UPGRADE_PROPERTY::SLOT_COUNT}));
}

// The first delivery's lesson is marked as shown as soon as it shows.
TEST_F(LegacyUpgradeTest, TheDeliveryLessonIsMarkedWhenItShows) {
    // Puts back the tutorials that the fixture cleared, and the lesson's mark is set to 0 so that
    // it counts as not shown yet.
    TutorialMapManager::ListTutorial = GameConfigManager::Instance()->tableTutorialMap->datas;
    DataManager::GetDataModel().tutorial->SetInt("delivery1", 0);
    Cafe().SetCoins(200);
    Wallet().SetGems(5);
    Store().SetData({.id = kFryer, .lvl = 2, .eff = 1, .claimdv = 1});
    const Ref<UpgradeController> screen = Open(UpgradeTab::Machine);
    Cell(screen, kFryer).OnSelectItem(false, false);
    Tap(screen->upgradeDetailController->btnUpgrade->node());
    EXPECT_TRUE(screen->upgradeDetailController->tutDelivery->IsActiveSelf());
    EXPECT_EQ(DataManager::GetDataModel().tutorial->GetInt("delivery1"), 1);
}

TEST_F(LegacyUpgradeTest, ATapOutsideClosesOncePopsTheTopBarOnceAndRunsTheCallbackTwice) {
    const Ref<UpgradeController> screen = Open();
    int closes = 0;
    screen->SetActionOnClose([&] { ++closes; });
    int redDots = 0;
    // Subscribed after the screen has opened, so events raised by the opening are not counted.
    EventManager::onUpgradeRedDot.Add([&] { ++redDots; });
    Settle();
    TapAt({30, 30});
    RunFor(1);
    EXPECT_FALSE(UpgradeController::Instance());
    // An action given to SetActionOnClose runs twice for one close, so it has to bear being
    // repeated. The callback passed when opening runs once.
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(redDots, 2);
}

TEST_F(LegacyUpgradeTest, AutoSelectOpensTheItemsTabAndAtMostOneTabShowsARedDot) {
    Cafe().SetCoins(500);
    const Ref<UpgradeController> screen = Open(UpgradeTab::Machine);
    screen->AutoSelectItem(kDough, false);
    EXPECT_FALSE(OnMachines(screen));
    EXPECT_EQ(screen->selectedItem->currentData.id, kDough);
    // Passes with one dot or none; only both at once fails.
    EXPECT_FALSE(screen->btnIngredient->redNote->IsActiveSelf() && screen->btnMachine->redNote->IsActiveSelf());
    screen->AutoSelectItem(999, false);
    EXPECT_EQ(screen->selectedItem->currentData.id, kDough) << "no such item, no change";

    Settle();
    Tap(screen->btnMachine->node());
    EXPECT_TRUE(OnMachines(screen));
    EXPECT_FALSE(Plays("Sound_Click_Button")) << "a tab button has no click of its own";
}

TEST_F(LegacyUpgradeTest, TheProgressFillEndsWithTheScreenWhetherItWasWaitingOrFilling) {
    for (const float before : {0.1f, 0.6f}) {  // Within the delay, then while the bar fills.
        SCOPED_TRACE(before);
        const Ref<UpgradeController> screen = Open();
        screen->OnUpdateUpgradeProgress(true);
        RunFor(before);
        // Destroys the screen in the middle of its own animation. The run that follows outlasts
        // what was left of the delay and the fill, so a step that still reached for the screen
        // would come up there.
        Destroy(screen->node());
        RunFor(1.5f);
        // The reference is still held here but reads as empty, so holding one does not keep a
        // destroyed screen alive.
        EXPECT_FALSE(screen);
    }
}

}  // namespace
