/*
 * Checks the dialog that offers gems for missing coins, both the figures it shows and when it runs
 * its action. Open sets the café's coins, opens the window and fills it through Init, in that
 * order. The tests then close it, confirm it or try to open a second one.
 */
#include "upgrades/screen/upgrade_convert_controller.h"

#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/game_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

class ExchangeDialogTest : public GameTest {
protected:
    Ref<UpgradeConvertController> Open(Action confirm) {
        DataRestaurant& cafe = *DataManager::GetDataRes(1);
        cafe.SetCoins(250);
        const auto window = PopupManager::Open<UpgradeConvertController>(UIConstants::UIUpgradeConvert);
        // The shortfall comes from the café's coins and the row's price, 400 - 250 = 150, while
        // the 4 gems are given by the caller and shown as they are.
        window->Init(cafe, {.id = 2, .level = 3, .costCoin = 400}, 4, std::move(confirm));
        Settle();
        return window;
    }
};

TEST_F(ExchangeDialogTest, ShowsTheShortfallAndRunsTheActionOnlyOnConfirm) {
    int confirmed = 0;
    Open([&] { ++confirmed; });
    EXPECT_EQ(TextOf("txtCurrent"), "150");
    EXPECT_EQ(TextOf("txtCoin"), "250");
    EXPECT_EQ(TextOf("txtGem"), "4");
    Tap("btnClose");
    RunFor(1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(UpgradeConvertController::Instance());

    Open([&] { ++confirmed; });
    Tap("btnUpgrade");
    RunFor(1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Shows("UIUpgradeConvert"));
}

TEST_F(ExchangeDialogTest, TheTutorialConfirmsAsThePlayerWouldAndOnlyOneShows) {
    int confirmed = 0;
    const auto first = Open([&] { ++confirmed; });
    ASSERT_EQ(UpgradeConvertController::Instance(), first);
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIUpgradeConvert, {}, {}, {}, {}, "second");
    RunFrames(2);
    // A second request while the dialog is open must not replace the instance, because the
    // tutorial reaches the dialog through it.
    EXPECT_EQ(UpgradeConvertController::Instance(), first);

    // Called directly, without a tap, callBack has to do both halves of a confirmation: run the
    // action and close the window.
    UpgradeConvertController::Instance()->callBack();
    RunFor(1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(UpgradeConvertController::Instance());
}

}  // namespace
