/*
 * Checks the helpers through which the rest of the game opens gift boxes, offers and the store,
 * and formats rewards and counts. The window tests call a helper, let the game run for a second so
 * that popups can open or close, and then ask the popup manager what is showing. Callbacks are
 * counted, since a second or a missing call is as wrong as a missing window. The offer tests
 * depend on saved start times and unlock levels that are set before the helper is called.
 */
#include "ui/facade/ui_utils.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "foundation/time/date_time_utils.h"
#include "harness/game_test.h"
#include "level/play/gameplay_manager.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/flavor_pack/table_flavor_pack.h"
#include "shop/flavor_pack/ui_flavor_pack.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/special_offers/table_special_offer_v2.h"
#include "shop/store/store_args.h"
#include "ui/facade/gift_box_args.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

using UIUtilsTest = GameTest;

TEST_F(UIUtilsTest, APurchaseWhoseBoxCannotLoadIsGrantedAtOnce) {
    // The box's template is replaced by one that cannot be built, which forces the path without a
    // box.
    Templates::Define("Prefabs/UI/Common/UIGameReward", "<Broken/>");
    UITopbarManager::Instance()->ShowTopbarMap();
    const auto gems = [] { return DataManager::GetDataModel().currency->Gems(); };
    const int before = gems();
    int claims = 0;

    // The result says whether a box opened. On false the gems are already credited and the claim
    // callback has run, so a caller must not grant or continue a second time.
    EXPECT_FALSE(UIUtils::CreateGiftBoxIAP({.gameReward = {{{REWARD_TYPE::GEM, 50}}}, .onClaimCb = [&] { ++claims; }}));
    EXPECT_EQ(gems(), before + 50);
    EXPECT_EQ(claims, 1);
    // No top bar state may stay behind for a box that never showed, as nothing would close it
    // later.
    EXPECT_TRUE(UITopbarManager::Instance()->topBarStates.empty());
    EXPECT_FALSE(UIUtils::AnyGiftBoxActive());
}

TEST_F(UIUtilsTest, APlayerShortOfGemsWithNoSaleRunningIsShownTheBundles) {
    UIUtils::OpenSmallIAP(30);
    RunFor(1);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStore));
    EXPECT_TRUE(Shows("bundleTab"));
}

TEST_F(UIUtilsTest, APlayerShortOfGemsIsOfferedTheSaleThatEndsFirstAndTheBundlesAfterIt) {
    GameConfigManager& config = *GameConfigManager::Instance();
    // Both sales are unlocked, so that the time left is what decides between them.
    config.tableSpecialOfferV2->unlock_btn_at = LevelConfigure(1, 1, 1);
    config.tableFlavorPack->data.unlock_at = LevelConfigure(1, 1, 1);
    DataManager::SetRestaurantLevels(1, 5);
    const auto startWithLeft = [](const char* key, int countDown, int secondsLeft) {
        // The save holds the start, not the end. With a count-down of 3600 and 600 seconds left,
        // the start lies 600 - 3600 = -3000 seconds from now.
        DataManager::GetDataModel().common->SetString(
            key, DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(secondsLeft - countDown)));
    };
    // The special offer has 600 seconds left and the flavor pack 300, so the flavor pack must be
    // the one to open.
    startWithLeft(SpecialOfferManagerV2::KEY_TIME, config.tableSpecialOfferV2->count_down, 600);
    startWithLeft(FlavorPackManager::KEY_TIME, config.tableFlavorPack->data.count_down, 300);

    UIUtils::OpenSmallIAP(30);
    RunFor(1);
    PopupManager& popups = *PopupManager::Instance();
    EXPECT_FALSE(popups.IsActivePopup(UIConstants::UISpecialOfferV2));
    ASSERT_TRUE(popups.IsActivePopup(UIConstants::UIFlavorPack));
    EXPECT_FALSE(popups.IsActivePopup(UIConstants::UIStore));

    // Closing the offer without buying leads on to the store, with no second call from here.
    popups.GetActiveUIPopup(UIConstants::UIFlavorPack).As<UIFlavorPack>()->OnClickBtnClose();
    RunFor(1);
    EXPECT_TRUE(popups.IsActivePopup(UIConstants::UIStore));
    EXPECT_TRUE(Shows("bundleTab"));
}

// Asked for again while it is open, the store keeps its restaurant and its close callback and only turns to the tab;
// the second caller's callback runs at once.
TEST_F(UIUtilsTest, AStoreAlreadyOpenOnlyTurnsToTheTabAndAnswersAtOnce) {
    Gameplay::GameplayManager::CurrentRestaurant = 2;
    int firstClosed = 0, secondAnswered = 0;
    // The map id -1 stands for the current restaurant, so the store's arguments hold 2.
    UIUtils::OpenStoreTab(-1, STORE_TYPE::BUNDLE, [&] { ++firstClosed; });
    RunFor(1);
    PopupManager& popups = *PopupManager::Instance();
    const Ref<UIPopWindows> store = popups.GetActiveUIPopup(UIConstants::UIStore);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->FindArgs<StoreArgs>()->mapId, 2);
    EXPECT_TRUE(Shows("bundleTab"));

    UIUtils::OpenStoreTab(5, STORE_TYPE::IAP, [&] { ++secondAnswered; });
    // Checked before the game runs on: the answer comes within the call itself.
    EXPECT_EQ(secondAnswered, 1);
    RunFor(1);
    // The same window object is still there, so no second store was stacked on the first.
    EXPECT_EQ(popups.GetActiveUIPopup(UIConstants::UIStore), store);
    EXPECT_EQ(store->FindArgs<StoreArgs>()->mapId, 2);
    EXPECT_TRUE(Shows("gemTab"));
    EXPECT_FALSE(Shows("bundleTab"));
    EXPECT_EQ(firstClosed, 0);

    store->OnClickBtnClose();
    RunFor(1);
    EXPECT_FALSE(popups.IsActivePopup(UIConstants::UIStore));
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondAnswered, 1);
}

TEST_F(UIUtilsTest, RewardTextsHaveThePrefixOfTheirKind) {
    EXPECT_EQ(UIUtils::GetFormatRewardText({REWARD_TYPE::GEM, 50}), "50");
    EXPECT_EQ(UIUtils::GetFormatRewardText({REWARD_TYPE::LOLLIPOP, 3}), "x3");
    // 3661 seconds are 3600 + 60 + 1.
    EXPECT_EQ(UIUtils::GetFormatRewardText({REWARD_TYPE::HEART, 3661}), "1h 1m 1s");
}

TEST_F(UIUtilsTest, ACountEndsExactlyEvenWhileTheGameIsPaused) {
    const Ref<Text> label = Show("<Text/>").GetComponent<Text>();
    std::string atTheEnd;
    Clock::SetTimeScale(0);
    // A float cannot hold 123456789, the nearest being 123456792, so the last text must come from
    // the integer target. The callback reads the label itself, which shows that the final text is
    // set before the callback runs.
    UIUtils::OnPlayCountAnimation(0, 123'456'789, 0.5f, label, "+", [&] { atTheEnd = label->GetText(); }, "!");
    RunFor(0.6f);
    EXPECT_EQ(atTheEnd, "+123456789!");
}

}  // namespace
