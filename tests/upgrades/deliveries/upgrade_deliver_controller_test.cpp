/*
 * Drives the dialog that hands over finished deliveries one after another. The claim is stored
 * when a box comes up, while the event that announces it waits for the OK button, and the tests
 * keep these two moments apart. Two deliveries are due from the start and a third falls due while
 * the dialog is open.
 */
#include "upgrades/deliveries/upgrade_deliver_controller.h"

#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "upgrades/rules/upgrade_manager.h"

namespace {

// Gives a due time relative to the game's present time; a negative number makes a delivery that
// has already arrived.
std::string In(double seconds) {
    return DateTimeUtils::ToStringFormatExact(TimeUtils::GetAntiCheatTime().AddSeconds(seconds));
}

class DeliveryDialogTest : public GameTest {
protected:
    DeliveryDialogTest() {
        DataManager::GetDataRes(1)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(1, 12);
        Store().SetData({.id = 1, .lvl = 2, .timedv = In(-5)});
        Store().SetData({.id = 7, .lvl = 2, .timedv = In(-5)});
        Store().SetData({.id = 8, .lvl = 3, .timedv = In(3)});  // Its hidden cup comes along.
        EventManager::onUpgradeItem.Add([this] { ++upgradeEvents; });
        UpgradeManager::onDeliverClaim.Add([this](const UpgradeData& row) { claimed.push_back(row.id); });
    }

    static DataUpgrade& Store() { return *DataManager::GetDataRes(1)->dataUpgrade; }

    void Open() {
        drive::Open(UIConstants::UIUpgradeDeliver);
        ASSERT_TRUE(UpgradeDeliverController::isShowing);
    }

    int upgradeEvents = 0;
    std::vector<int> claimed;
};

TEST_F(DeliveryDialogTest, EachBoxIsCollectedAsItOpensAndAnnouncedOnOk) {
    Open();
    EXPECT_FALSE(Shows("btnOk"));
    EXPECT_EQ(Store().GetUpgradeData(1).claimdv, 1);  // Stored already, before the box has opened.
    RunFor(1.2f);
    ASSERT_TRUE(Shows("btnOk"));
    EXPECT_TRUE(Shows("imgItem"));

    // A tap beside the box must not close the dialog.
    TapAt({100, 100});  // Outside.
    RunFor(0.5f);
    EXPECT_TRUE(Shows("UIUpgradeDeliver"));

    Tap("btnOk");
    EXPECT_EQ(claimed, std::vector{1});
    // The OK for item 1 brought up the box of item 7, whose claim is stored at once.
    EXPECT_EQ(Store().GetUpgradeData(7).claimdv, 1);
    // Item 8 is due 3 seconds after the setup, so shorter waits could bring the next OK before it
    // has arrived.
    RunFor(1.2f);
    // The machine's delivery ended while the oven showed: the fresh list brings it after the oven.
    Tap("btnOk");
    RunFor(1.2f);
    Tap("btnOk");
    EXPECT_EQ(claimed, (std::vector{1, 7, 8}));
    EXPECT_EQ(Store().GetUpgradeData(11).lvl, 3);
    RunFor(1);
    EXPECT_FALSE(Shows("UIUpgradeDeliver"));
    EXPECT_FALSE(UpgradeDeliverController::isShowing);
    // One event for each box; the cup that came with item 8 adds none.
    EXPECT_EQ(upgradeEvents, 3);
    EXPECT_TRUE(UpgradeManager::GetListUnClaimItems(1).empty());
}

TEST_F(DeliveryDialogTest, LeavingBeforeOkKeepsTheClaimWithoutAnnouncingIt) {
    Open();
    RunFor(0.2f);
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);
    EXPECT_EQ(Store().GetUpgradeData(1).claimdv, 1);
    EXPECT_TRUE(claimed.empty());
    EXPECT_FALSE(UpgradeDeliverController::isShowing);
    // Item 7 is left. Item 8 is not yet due, as little more than a second has passed.
    EXPECT_EQ(UpgradeManager::GetListUnClaimItems(1).size(), 1u);
}

}  // namespace
