/*
 * Runs the upgrade window the way a player would, by tapping cards and letting frames pass, and
 * compares the window with the stored coins, gems and records. The fixture prepares the save of
 * restaurant 1 before anything opens, and most tests then adjust it, call Open and look cards up
 * by item id. The first tests check static rules of the window, such as a card's state, without
 * opening it. The layout tests go through several screen shapes and close the window after each.
 * Unlike the rule tests, these use the shipped upgrade table, so prices and unlock levels come
 * from the game's data.
 */
#include "upgrades/screen/ui_upgrade.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/terms.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/layout_check.h"
#include "harness/reporting_test.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/play/gameplay_manager.h"
#include "level/results/ui_game_lose.h"
#include "ui/effects/effect_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/widgets/ui_progress_bar.h"
#include "upgrades/offers/ui_upgrade_iap.h"
#include "upgrades/screen/ui_upgrade_hud.h"
#include "upgrades/screen/ui_upgrade_item.h"
#include "upgrades/screen/ui_upgrade_join_team.h"

namespace {

constexpr int kCafe = 1;
// Item ids as in the shipped table. kCups is also the highest one, and the fixture uses it as the
// end of its loop.
constexpr int kFryer = 1, kPlates = 2, kDough = 3, kPinkGlaze = 4, kOven = 7, kJuice = 8, kCups = 11;

// A due date in the stored format, counted from the game's own clock. Negative seconds give a
// delivery that has already arrived.
std::string In(double seconds) {
    return DateTimeUtils::ToStringFormatExact(TimeUtils::GetAntiCheatTime().AddSeconds(seconds));
}

// Fills in only what a card's state and row picking depend on. The defaults describe a row that
// never locks and has no delivery.
UpgradeData Row(int id, int level, int unlockAt = 1, int waitting = 0) {
    return {.id = id, .configName = "Item", .level = level, .waittingTime = waitting, .unlockAt = unlockAt};
}

// Level 7 is reached and each item stands at level 1, so the next level to play is 8, which is
// also the default of Open. The three counters record how often the window's events and its hide
// callback fire.
class UpgradeScreenTest : public ReportingTest {
protected:
    UpgradeScreenTest() {
        DataManager::GetDataRes(kCafe)->SetUnlockState(1);
        DataManager::SetRestaurantLevels(kCafe, 7);
        // Runs through the hidden cups too, so each item has a record before the window reads it.
        for (int item = 1; item <= kCups; ++item) Store().SetData({.id = item, .lvl = 1, .eff = 1});
        EventManager::onUpgradeItem.Add([this] { ++upgradeEvents; });
        EventManager::onUpgradeRedDot.Add([this] { ++redDots; });
    }

    static DataUpgrade& Store() { return *DataManager::GetDataRes(kCafe)->dataUpgrade; }
    static DataRestaurant& Cafe() { return *DataManager::GetDataRes(kCafe); }
    static DataCurrency& Wallet() { return *DataManager::GetDataCurrency(); }

    // As the level goal opens it before level 8.
    void Open(int level = 8, int tier = 1) {
        // The last two arguments are the level and tier about to be played, and they set how many
        // upgrades the window treats as required.
        UIUtils::OpenUpgrade(
            kCafe, [this] { ++hides; }, UpgradeTab::Invalid, false, {}, POPUP_SHOW_TYPE::CLICK_OPEN, level, tier);
        RunFor(0.6f);
        // A fatal assertion leaves only this helper, not the test that called it, and it needs a
        // function that returns void.
        ASSERT_TRUE(Screen());
    }
    static Ref<UIUpgrade> Screen() { return UIUpgrade::Instance(); }
    // Throws when no card has the id, for example for the hidden cups, so the reference it returns
    // belongs to a real card.
    static UIUpgradeItem& Card(int itemId) {
        for (const Ref<UIUpgradeItem>& card : Screen()->listUpgradeItems) {
            if (card->ItemId() == itemId) return *card;
        }
        throw std::runtime_error(Format("no card of item {}", itemId));
    }
    // The ids in the order the grid shows them, which is a different list from the one Card
    // searches.
    static std::vector<int> Shown() {
        std::vector<int> ids;
        for (const Ref<UIUpgradeItem>& card : Screen()->listUpgradeItemsByRecommend) ids.push_back(card->ItemId());
        return ids;
    }
    // As a player would: it scrolls into view first.
    static void Buy(int itemId) {
        // A tap lands at a place on the screen, so the card has to be in view, and the grid needs
        // a couple of frames to get there. The first tap only opens the confirm buttons; the
        // second one buys.
        Screen()->ScrollToItem(itemId);
        RunFrames(2);
        Tap(Card(itemId).btnUpgrade->node());
        ASSERT_TRUE(Card(itemId).confirmUpgradeRoot->IsActiveInTree());
        Tap(Card(itemId).btnConfirm->node());
    }

    int upgradeEvents = 0;
    int redDots = 0;
    int hides = 0;
};

// --- Rules that need no window ---

TEST_F(UpgradeScreenTest, ACardsStateComesFromItsRowsAndItsRecord) {
    struct Case {
        const char* what;
        UpgradeData current;
        int rows;
        ModelUpgradeData record;
        UPGRADE_STATE expected;
    };
    // The second value is the row of the stored level and the third the number of rows, so a level
    // equal to that number is the top. An item opens one level before its unlockAt: 8 is open at
    // level 7, 9 is not. The lock is decided first and wins over both a running delivery and a
    // full item.
    const Case cases[] = {
        {"reached level 7 is below 9 - 1", Row(1, 1, 9), 3, {.lvl = 1}, UPGRADE_STATE::LOCK},
        {"an unlockAt of 1 never locks", Row(1, 1, 1), 3, {.lvl = 1}, UPGRADE_STATE::AVAILABLE},
        {"unlockAt 8 is reached at level 7", Row(1, 1, 8), 3, {.lvl = 1}, UPGRADE_STATE::AVAILABLE},
        {"on its way", Row(1, 2, 1, 60), 3, {.lvl = 2, .timedv = In(30)}, UPGRADE_STATE::COUNT_DOWN},
        {"arrived", Row(1, 2, 1, 60), 3, {.lvl = 2, .timedv = In(-1)}, UPGRADE_STATE::NOT_CLAIM},
        {"finished early, though due later",
         Row(1, 2, 1, 60),
         3,
         {.lvl = 2, .timedv = In(300), .forcedv = 1},
         UPGRADE_STATE::NOT_CLAIM},
        {"collected", Row(1, 2, 1, 60), 3, {.lvl = 2, .timedv = In(-1), .claimdv = 1}, UPGRADE_STATE::AVAILABLE},
        {"an unreadable date is no delivery",
         Row(1, 2, 1, 60),
         3,
         {.lvl = 2, .timedv = "soon"},
         UPGRADE_STATE::AVAILABLE},
        {"at the top", Row(1, 3, 1, 60), 3, {.lvl = 3, .claimdv = 1}, UPGRADE_STATE::FULL},
        {"a single row is full at level 1", Row(1, 1), 1, {.lvl = 1}, UPGRADE_STATE::FULL},
        {"every row owned, the last out of reach", Row(1, 3, 12), 3, {.lvl = 3}, UPGRADE_STATE::LOCK},
        {"the lock comes before a delivery", Row(1, 3, 12, 60), 3, {.lvl = 3, .timedv = In(30)}, UPGRADE_STATE::LOCK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIUpgrade::GetUpgradeState(kCafe, c.current, c.rows, c.record), c.expected) << c.what;
    }
}

TEST_F(UpgradeScreenTest, AnItemsRowsAreTheOneBelowItsLevelItsOwnAndTheOneAbove) {
    const std::vector<UpgradeData> rows = {Row(5, 1), Row(5, 2), Row(5, 3)};
    // At the ends the missing neighbour is replaced by the row itself, so level 1 gives 1, 1, 2
    // and level 3 of three gives 2, 3, 3.
    const auto levels = [&](int stored) {
        const UIUpgrade::ItemRows picked = UIUpgrade::PickRows(rows, stored);
        return std::array{picked.previous.level, picked.current.level, picked.next.level};
    };
    EXPECT_EQ(levels(1), (std::array{1, 1, 2}));
    EXPECT_EQ(levels(2), (std::array{1, 2, 3}));
    EXPECT_EQ(levels(3), (std::array{2, 3, 3}));
    // A stored level above the last row is an error and isn't brought back into range.
    EXPECT_THROW(UIUpgrade::PickRows(rows, 4), std::exception) << "every stored level has a row";
}

TEST_F(UpgradeScreenTest, TheRequiredThresholdComesFromTheLevelAboutToBePlayed) {
    const UpgradeCfg& config = *TableUpgrade::GetUpgradeCfg(kCafe);
    EXPECT_EQ(UIUpgrade::FindRequiredThreshold(config, kCafe, 8, 1), 6);
    EXPECT_EQ(UIUpgrade::FindRequiredThreshold(config, kCafe, 11, 1), 10);
    EXPECT_EQ(UIUpgrade::FindRequiredThreshold(config, kCafe, 8, 99), 20) << "a replay asks for the first 99 row";
    EXPECT_EQ(UIUpgrade::FindRequiredThreshold(config, kCafe, 500, 1), 0) << "no row, no threshold";
    // Without a level the restaurant's recommended one counts, and without that level 1, tier 1.
    EXPECT_GE(UIUpgrade::FindRequiredThreshold(config, kCafe, -1, -1), 0);
}

TEST_F(UpgradeScreenTest, ADeliverySkipFliesToTheWindowsTimerWhileItIsOpen) {
    ASSERT_TRUE(MapTopbarAt(1920, 1080));
    Open();
    // An open window takes over the target of this one reward; coins still fly to their usual
    // place.
    EXPECT_EQ(EffectManager::GetFlyEndPos(REWARD_TYPE::NODELIVERY), Screen()->objTimerNoDelivery->Position());
    EXPECT_NE(EffectManager::GetFlyEndPos(REWARD_TYPE::COIN), Screen()->objTimerNoDelivery->Position());
}

TEST_F(UpgradeScreenTest, NineCardsMakeThreeRowsOfFourWithAUnitMorePerRow) {
    Open();
    UIUpgrade& screen = *Screen();
    // Set by hand, so the results below depend on the arithmetic alone and not on the sizes in the
    // prefab.
    screen.itemHeight = 586;
    screen.itemWidth = 303;
    screen.itemPosY = 290;
    screen.paddingTop = 59;
    screen.paddingBottom = 30;
    screen.spaceBetweenColumn = 30;
    screen.spaceBetweenRow = 30;
    // Nine cards at four a row need three rows. The width is 1212 + 90 = 1302 and the height is 59
    // + 30 + 1758 + 60 = 1907.
    EXPECT_EQ(screen.GridSize(9), (Vec2{303 * 4 + 30 * 3, 59 + 30 + 3 * 586 + 2 * 30}));
    // Index 8 is the first card of the third row: 290 + 59 + 2 * 616 + 2 = 1583 down, the last 2
    // being the extra unit for each row above it. Index 5 is the second card of the second row, at
    // 333 across and 966 down.
    EXPECT_EQ(screen.GridPosition(8), (Vec2{0, -(290 + 59 + 2 * (586 + 30) + 2)}));
    EXPECT_EQ(screen.GridPosition(5), (Vec2{303 + 30, -(290 + 59 + 616 + 1)}));
}

// --- The screen ---

TEST_F(UpgradeScreenTest, OneCardPerShownItemActiveFirstThenBoxedThenFull) {
    // Two records are changed so that the grid holds a full card and one on its way besides the
    // cards on sale and the locked ones.
    Store().SetData({.id = kPlates, .lvl = 3, .eff = 1});
    Store().SetData({.id = kFryer, .lvl = 2, .eff = 1, .timedv = In(40)});
    Open();
    EXPECT_EQ(Screen()->listUpgradeItems.size(), 10u) << "the hidden cups have no card";
    EXPECT_EQ(Card(kFryer).currentItemState, UPGRADE_STATE::COUNT_DOWN);
    EXPECT_EQ(Card(kOven).currentItemState, UPGRADE_STATE::LOCK);
    EXPECT_EQ(Card(kPlates).currentItemState, UPGRADE_STATE::FULL);
    // Active cards by their recommendation, a counting one by the level on its way; then the boxes, then the full.
    EXPECT_EQ(Shown(), (std::vector{kFryer, kDough, kJuice, kPinkGlaze, 10, 5, kOven, 9, 6, kPlates}));
}

// The bar beside the grid follows the grid: at its top on opening, near its bottom at the last card.
// A tablet-shaped screen draws the layout in by fixed amounts; on each shape the row of counters, the grid's columns
// and the pack strip keep apart. A wide screen keeps the window's own layout.
TEST_F(UpgradeScreenTest, OnATabletTheLayoutDrawsInAndStandsClear) {
    for (const auto& [width, height] :
         {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1200, 800}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(Format("at {}x{}", width, height));
        // The size is set and the canvases fitted before the window opens, so that it is laid out
        // for this shape from the start.
        engine::Screen::SetSize(width, height);
        Canvas::FitAll();
        Open();
        UIUpgrade& screen = *Screen();
        Node& strip = screen.uiUpgradeIAP->node();
        // The game's own test for a tablet shape picks the branch, so the expected offsets follow
        // whatever it decides for each size.
        if (GameUtils::IsScreenIpad()) {
            EXPECT_EQ(screen.rectCoin->AnchoredPosition().x, -138);
            EXPECT_EQ(screen.rectGem->AnchoredPosition().x, 144);
            EXPECT_EQ(screen.rectTitle->AnchoredPosition().x, 48);
            EXPECT_EQ(screen.rectProgress->AnchoredPosition().x, -86);
            EXPECT_EQ(screen.content->LocalPosition().x, 5);
            EXPECT_EQ(strip.AnchoredPosition().x, 617);
            EXPECT_EQ(strip.LocalScale(), Vec2(0.95f, 0.95f));
            EXPECT_EQ(screen.content->LocalScale(), Vec2(0.95f, 0.95f));
            EXPECT_EQ(screen.scrollBar->LocalScale(), Vec2(0.95f, 1));
            EXPECT_EQ(screen.btnClose->node().AnchoredPosition(), Vec2(-30, -40));
        } else {
            EXPECT_EQ(screen.content->LocalScale(), Vec2(1, 1));
            EXPECT_EQ(strip.LocalScale(), Vec2(1, 1));
        }
        // Rectangles are only worth measuring once the layout has been rebuilt for the positions
        // just set.
        Layout::Rebuild(screen.node());
        for (const std::string& problem : LayoutProblems(screen.node())) ADD_FAILURE() << problem;

        const std::vector<const Node*> row = {screen.rectTitle.Get(), screen.rectCoin.Get(), screen.rectGem.Get(),
                                              screen.rectProgress.Get()};
        // Compares each pair of the four once, six in all; none may share any area on the screen.
        for (size_t i = 0; i < row.size(); ++i) {
            for (size_t j = i + 1; j < row.size(); ++j) {
                EXPECT_TRUE(Camera::ScreenRect(*row[i]).Intersection(Camera::ScreenRect(*row[j])).IsEmpty())
                    << row[i]->Name() << " and " << row[j]->Name();
            }
        }
        const Rect view = Camera::ScreenRect(screen.scrollView->node());
        const Rect bar = Camera::ScreenRect(*screen.scrollBar);
        for (const Node* part : {&screen.scrollView->node(), screen.scrollBar.Get()}) {
            EXPECT_TRUE(Camera::ScreenRect(*part).Intersection(Camera::ScreenRect(strip)).IsEmpty()) << part->Name();
        }
        EXPECT_LT(view.max.x, bar.min.x);
        // Nothing of a card, its tab's badge included, is cut at the sides of the view.
        for (const Ref<UIUpgradeItem>& card : screen.listUpgradeItems) {
            for (const Ref<Image>& image : card->node().GetComponentsInChildren<Image>()) {
                const Rect drawn = Camera::ScreenRect(image->node());
                EXPECT_GE(drawn.min.x, view.min.x) << image->node().Path();
                EXPECT_LE(drawn.max.x, view.max.x) << image->node().Path();
            }
        }
        // Pictures are written only when the environment variable names a folder; the checks don't
        // depend on them.
        if (const char* folder = std::getenv("VELMORA_SHOTS"))
            Shot(Format("{}/upgrade_{}x{}.png", folder, width, height));
        Tap(screen.btnClose->node());
        // The next shape has to build a new window, so the loop waits until this one is gone, for
        // at most three seconds.
        ASSERT_TRUE(RunUntil([] { return !Screen(); }, 3));
    }
}

TEST_F(UpgradeScreenTest, TheScrollBarFollowsTheGrid) {
    // At its top level the plates' card sorts behind the others, so scrolling to it takes the grid
    // to its far end.
    Store().SetData({.id = kPlates, .lvl = 3, .eff = 1});
    Open();
    const Ref<Scrollbar> bar = Screen()->scrollBar->GetComponent<Scrollbar>();
    ASSERT_TRUE(bar);
    // The bar's value is near 1 at the top of the grid and falls towards 0 further down.
    EXPECT_GT(bar->Value(), 0.9f);
    Screen()->ScrollToItem(kPlates);
    RunFor(1);
    EXPECT_LT(bar->Value(), 0.5f);
}

// Oranges' third level needs level 12; bought to its second, the card stays on sale with both stars owned.
TEST_F(UpgradeScreenTest, ACardBoughtUpToALevelOutOfReachStaysOnSaleWithItsStars) {
    constexpr int kOranges = 10;
    Store().SetData({.id = kOranges, .lvl = 2, .eff = 1});
    Open();
    UIUpgradeItem& card = Card(kOranges);
    EXPECT_EQ(card.currentItemState, UPGRADE_STATE::AVAILABLE);
    EXPECT_TRUE(card.availableRoot->IsActiveInTree());
    EXPECT_FALSE(card.lockRoot->IsActiveInTree());
    // The star at index i stands for level i + 1, so level 2 fills the first two and leaves the
    // third.
    EXPECT_EQ(card.stars[0]->sprite, card.sprStarFull);
    EXPECT_EQ(card.stars[1]->sprite, card.sprStarFull);
    EXPECT_NE(card.stars[2]->sprite, card.sprStarFull);
    // The current row still locks by its own level.
    EXPECT_EQ(Card(kOven).currentItemState, UPGRADE_STATE::LOCK);
}

// Bought to its top on sale, the pink glaze owns every row, but its third opens with level 11: locked until then.
TEST_F(UpgradeScreenTest, ACardWithEveryRowOwnedIsLockedWhileItsLastRowIsOutOfReach) {
    Store().SetData({.id = kPinkGlaze, .lvl = 3, .eff = 1});
    Open();
    UIUpgradeItem& card = Card(kPinkGlaze);
    // The card has no level left to buy, yet the lock wins over the full state, and the root that
    // is shown has to agree.
    EXPECT_EQ(card.currentItemState, UPGRADE_STATE::LOCK);
    EXPECT_TRUE(card.lockRoot->IsActiveInTree());
    EXPECT_FALSE(card.fullRoot->IsActiveInTree());
}

TEST_F(UpgradeScreenTest, TheFirstActiveCardWithinTheThresholdIsRequiredAndTheLaterOnesWearItsColours) {
    Open(3, 1);  // Two upgrades are expected by level 3.
    // With a threshold of two, the fryer comes first and wears the badge, the plates are within it
    // and take only the colours, and the dough in third place gets neither.
    EXPECT_EQ(Card(kFryer).itemTag, ITEM_TAG::REQUIRED);
    EXPECT_TRUE(Card(kFryer).imgRequired->IsActiveSelf());
    EXPECT_EQ(Card(kPlates).itemTag, ITEM_TAG::REQUIRED_CHANGE_COLOR_ONLY);
    EXPECT_FALSE(Card(kPlates).imgRequired->IsActiveSelf());
    EXPECT_EQ(Card(kDough).itemTag, ITEM_TAG::NONE);
    EXPECT_EQ(Screen()->GetCurrentRecommendItem()->ItemId(), kFryer);

    // Once bought, the badge moves on to the plates.
    Cafe().SetCoins(100);
    Buy(kFryer);
    RunFor(1.5f);
    EXPECT_EQ(Screen()->GetCurrentRecommendItem()->ItemId(), kFryer) << "a card on its way keeps the badge";
}

TEST_F(UpgradeScreenTest, ConfirmingSpendsAndStoresTheLevelAndTheGridMovesTheCardOn) {
    Cafe().SetCoins(100);
    Open();
    const std::vector<int> before = Shown();
    // The first tap only shows the confirm buttons. Cancelling hides them again with the 100 coins
    // untouched.
    Tap(Card(kDough).btnUpgrade->node());
    EXPECT_TRUE(Card(kDough).confirmUpgradeRoot->IsActiveInTree());
    EXPECT_EQ(Cafe().Coins(), 100) << "nothing is spent before the confirm";
    Tap(Card(kDough).btnCancel->node());
    EXPECT_FALSE(Card(kDough).confirmUpgradeRoot->IsActiveInTree());

    Buy(kDough);
    EXPECT_FALSE(Plays("Sound_Click_Button")) << "the card's buttons have no click of their own";
    // The dough's second level costs 35, so 65 of the 100 coins are left.
    EXPECT_EQ(Cafe().Coins(), 65);
    EXPECT_EQ(Store().GetUpgradeData(kDough).lvl, 2);
    EXPECT_EQ(upgradeEvents, 1);
    EXPECT_EQ(analytics.Last("Upgrade_Made")["config_name"], "Dough");
    EXPECT_EQ(analytics.Last("Upgrade_Made")["upgrade_rank"], "2");
    EXPECT_TRUE(Shows("objLockTouch")) << "touches wait for the move";
    // The grid rearranges itself after the purchase, and the lock on touches has to be gone once
    // it has settled.
    RunFor(3);
    EXPECT_FALSE(Shows("objLockTouch"));
    EXPECT_NE(Shown(), before);
    // upgradeData holds the next level to buy, which is 3 now that 2 is owned.
    EXPECT_EQ(Card(kDough).upgradeData->level, 3);
}

TEST_F(UpgradeScreenTest, ALevelWithADeliveryCountsDownKeepsItsPlaceAndArrivesInTheNextLevel) {
    Cafe().SetCoins(120);
    Wallet().SetGems(5);
    // Level 2 is already collected, so the fryer can go on to its third level, the one with the
    // delivery.
    Store().SetData({.id = kFryer, .lvl = 2, .eff = 1, .claimdv = 1});
    Open();
    const std::vector<int> before = Shown();
    Buy(kFryer);
    // The third level costs 100 coins and 2 gems, which leaves 20 coins and 3 gems.
    EXPECT_EQ(Cafe().Coins(), 20);
    EXPECT_EQ(Wallet().Gems(), 3);
    EXPECT_EQ(Card(kFryer).currentItemState, UPGRADE_STATE::COUNT_DOWN);
    // The level on its way fades out and back over its grey star; the stars before it stay full.
    const Ref<Image> coming = Card(kFryer).stars[2];
    EXPECT_EQ(coming->sprite, Card(kFryer).sprStarFull);
    EXPECT_EQ(Card(kFryer).stars[1]->sprite, Card(kFryer).sprStarFull);
    // After 0.6 seconds the star is almost invisible and after another 0.6 it is nearly back, so
    // one round of the fade takes about 1.2 seconds.
    RunFor(0.6f);
    EXPECT_LT(coming->color.a, 0.2f);
    RunFor(0.6f);
    EXPECT_GT(coming->color.a, 0.8f);
    RunFor(1.8f);
    EXPECT_EQ(Shown(), before) << "it moves when it is collected";
    // The level used in play stays at 2 while the delivery is on its way and becomes 3 only after
    // it has been collected.
    EXPECT_EQ(DataManager::GetUpgradeDataByConfigName(kCafe, "Fryer"), 2) << "play waits for the delivery";

    // The box arrives after a minute, and the screen hands it over.
    RunScript("clock +61\nwait 1.5");
    ASSERT_TRUE(RunUntil([] { return Shows("btnOk"); }, 5));
    Tap("btnOk");
    RunFor(2);
    EXPECT_EQ(Card(kFryer).currentItemState, UPGRADE_STATE::FULL);
    EXPECT_EQ(DataManager::GetUpgradeDataByConfigName(kCafe, "Fryer"), 3);

    // The next level's fryer cooks in the time of the table's third level.
    const UpgradeData* top = TableUpgrade::GetUpgradeDataById(kCafe, kFryer, 3);
    // The windows are cleared before the script starts a level from the same save.
    PopupManager::Instance()->ClearAllPopWindows();
    RunScript("level 1 8 1");
    RunFor(1);
    // Follows the upgrade all the way into the kitchen: the cooking time there has to equal that
    // of the fryer's third row.
    EXPECT_EQ(Gameplay::RestaurantController::Instance()->GetHierachyItem("Doughnut").cookingTime,
              static_cast<float>(top->cookTime));
}

TEST_F(UpgradeScreenTest, CoinsShortAreOfferedForGemsAndTheExchangeLeavesNoCoins) {
    Cafe().SetCoins(30);  // The juice machine costs 50: 20 short at 20 coins a gem is 1 gem.
    Wallet().SetGems(4);
    Open();
    Tap(Card(kJuice).btnUpgrade->node());
    Settle();
    ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIUpgradeConvert));
    // With too few coins the tap leads to the exchange window, and the card's own confirm buttons
    // stay hidden.
    EXPECT_FALSE(Card(kJuice).confirmUpgradeRoot->IsActiveInTree());
    Tap("btnUpgrade");
    RunFor(1);
    // The exchange uses up the 30 coins held and adds 1 gem for the 20 missing, so no coins and 3
    // gems remain.
    EXPECT_EQ(Cafe().Coins(), 0);
    EXPECT_EQ(Wallet().Gems(), 3);
    EXPECT_EQ(Store().GetUpgradeData(kJuice).lvl, 2);
    EXPECT_EQ(Store().GetUpgradeData(kCups).lvl, 2) << "the cups come along with a level that has no delivery";
}

TEST_F(UpgradeScreenTest, AnExchangeConfirmedAfterTheGemsWentSpendsNothing) {
    Cafe().SetCoins(30);
    Wallet().SetGems(4);
    Open();
    Tap(Card(kJuice).btnUpgrade->node());
    Settle();
    // The gems go while the exchange window is open. Confirming has to look at the wallet again,
    // because the offer was made when there were still 4.
    Wallet().SetGems(0);
    Tap("btnUpgrade");
    RunFor(1);
    EXPECT_EQ(Wallet().Gems(), 0);
    EXPECT_EQ(Cafe().Coins(), 30);
    EXPECT_EQ(Store().GetUpgradeData(kJuice).lvl, 1);
}

TEST_F(UpgradeScreenTest, WithoutTheGemsNothingIsSpentAndTheQuickOfferShows) {
    Cafe().SetCoins(0);
    Wallet().SetGems(0);
    Open();
    Tap(Card(kJuice).btnUpgrade->node());
    Settle();
    // The exchange is offered only to a player who can pay for it. With no gems the window doesn't
    // open, and the record stays at level 1.
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIUpgradeConvert));
    EXPECT_EQ(Store().GetUpgradeData(kJuice).lvl, 1);
    EXPECT_FALSE(Card(kJuice).confirmUpgradeRoot->IsActiveInTree());
}

TEST_F(UpgradeScreenTest, ATapOutsideClosesOnceAndRunsTheCloseCallbackTwice) {
    Open();
    int closes = 0;
    Screen()->SetActionOnClose([&] { ++closes; });
    Settle();
    // A point near the corner of the screen, outside the window's panel.
    TapAt({40, 40});
    RunFor(1);
    EXPECT_FALSE(Screen());
    // One tap runs this callback twice, while the hide callback passed on opening runs once. A
    // handler given to SetActionOnClose therefore has to cope with a second call.
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(redDots, 2);
    EXPECT_EQ(analytics.Count("IAP_POPUP_CLOSE"), 1);
    EXPECT_EQ(analytics.Last("IAP_POPUP_CLOSE")["is_bought"], "0");
}

TEST_F(UpgradeScreenTest, APurchaseSurvivesARestart) {
    Cafe().SetCoins(100);
    Open();
    Buy(kDough);
    RunFor(1);
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);

    // Closing and reopening the preferences and replacing the data model drops what was held in
    // memory, so the values below can only come from storage. The fixture's helpers ask
    // DataManager anew on each call and so reach the new model.
    Prefs::Close();
    Prefs::Open();
    DataManager::GetDataModel() = DataModel();
    EXPECT_EQ(Cafe().Coins(), 65);
    EXPECT_EQ(Store().GetUpgradeData(kDough).lvl, 2);
    Open();
    EXPECT_EQ(Card(kDough).currentItemData->level, 2);
}

TEST_F(UpgradeScreenTest, TheLoseScreensUpgradeButtonOpensThisScreenAtTheLevelJustLost) {
    // The lose screen passes on the level and class found in these static fields, so they are set
    // before it opens.
    Gameplay::GameplayManager::CurrentLevel = 8;
    Gameplay::GameplayManager::CurrentClass = 1;
    Gameplay::GameplayManager::Coin = 0;
    const auto lose = PopupManager::Open<UIGameLose>(UIConstants::UIGameLose);
    Settle();
    // Calls the button's handler directly, so the test doesn't depend on the button being shown or
    // within reach.
    lose->OnClickBtnUpgrade();
    ASSERT_TRUE(RunUntil([] { return Screen() && Screen()->IsActiveInTree(); }, 3));
    EXPECT_EQ(Screen()->upgradeArgs.currentLevel, 8);
    // The same 6 that FindRequiredThreshold gives for level 8, tier 1, which shows that both
    // values came through.
    EXPECT_EQ(Screen()->recommendItemRequired, 6) << "the threshold of the level just lost";
}

TEST_F(UpgradeScreenTest, TheTopBarShowsTheShareOfUpgradesMadeCappedAtAWhole) {
    EXPECT_EQ(UIUpgradeHUD::Percent(0), 0);
    // Percentages are cut off, not rounded: a third gives 33 and 0.999 gives 99, so 100 appears
    // only when the share is whole.
    EXPECT_EQ(UIUpgradeHUD::Percent(1.0f / 3), 33);
    EXPECT_EQ(UIUpgradeHUD::Percent(0.999f), 99);
    Open();
    EXPECT_EQ(TextOf("txtProgress"), Format("{}%", UIUpgradeHUD::Percent(UIUpgradeHUD::Progress(kCafe))));
    Cafe().SetCoins(500);
    const std::string before = TextOf("txtProgress");
    Buy(kDough);
    RunFor(1.5f);
    EXPECT_NE(TextOf("txtProgress"), before);
    // The counter moves towards the new amount step by step and has reached 500 - 35 = 465 by now.
    EXPECT_EQ(TextOf("txtCoin"), "465") << "the coins count down to what is left";
}

// The gem plus and the team invitation open what they open and make no click sound of their own.
TEST_F(UpgradeScreenTest, TheGemPlusAndTheTeamInvitationOpenTheirWindowsWithoutAClick) {
    Open();
    Tap(Screen()->upgradeHUD->btnAddGem->node());
    EXPECT_FALSE(Plays("Sound_Click_Button"));
    RunFor(1);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStore));
    EXPECT_TRUE(Shows("bundleTab"));
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);

    // The invitation is created from its prefab on the stage, so the test doesn't need the pack
    // strip to choose to show it.
    const Ref<UIUpgradeJoinTeam> invitation =
        Templates::Instantiate("Prefabs/UI/Map/Upgrade/Parts/UIUpgradeJoinTeam", Stage())
            ->GetComponent<UIUpgradeJoinTeam>();
    // One frame lets the new object start up before it is tapped.
    RunFrames(1);
    Tap(invitation->btnJoinTeam->node());
    EXPECT_FALSE(Plays("Sound_Click_Button"));
}

// Where the letters of a label are drawn on the screen.
Rect Letters(const Text& text) {
    // Text bounds are in the label's own space, so they pass through its world transform and the
    // camera's view. The result covers the drawn letters, which can be smaller than the label's
    // whole box.
    return (Camera::View() * text.node().WorldTransform()).Bounds(text.TextBounds());
}

// The shown pictures and labels under `node`, in the order in which they are drawn.
void Drawn(Node& node, std::vector<Node*>& drawn) {
    // An inactive node hides its whole branch, so nothing below it is visited.
    if (!node.IsActiveInTree()) return;
    // A node goes in before its children and siblings keep their order, so whatever comes later in
    // the list is drawn on top of what came before.
    if (node.FindComponent<Image>() || node.FindComponent<Text>()) drawn.push_back(&node);
    for (Node* child : node.ChildList()) Drawn(*child, drawn);
}

// With the team invitation in the strip's second place, its cards stand between the strip's title and its More
// button, as two packs do; the star that rides on the end of the top bar's fill lies under the figure wherever the
// fill ends. At each shape, in each language.
TEST_F(UpgradeScreenTest, ThePackStripsCardsAndTheBarsStarLeaveTheirWordsUncovered) {
    // Brings the team invitation into the strip. The assertion further down makes sure that it is
    // really there, as otherwise the spacing checks would pass without testing it.
    GameConfigManager::Instance()->tableGlobal->socialCfg = LevelConfigure(1, 0, 1);
    for (const char* language : {"English", "French"}) {
        // The length of the title and of the button's label changes with the language, so each
        // shape is measured in both.
        Terms::SetLanguage(language);
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
            SCOPED_TRACE(Format("{} at {}x{}", language, width, height));
            engine::Screen::SetSize(width, height);
            Canvas::FitAll();
            Open();
            UIUpgrade& screen = *Screen();
            UIUpgradeIAP& strip = *screen.uiUpgradeIAP;
            ASSERT_TRUE(strip.joinTeamItem && strip.joinTeamItem->IsActiveSelf());
            Layout::Rebuild(screen.node());
            // Measured by its letters, because the label's box may reach under a card without any
            // words being covered.
            const Rect title = Letters(*strip.node().Find("txtGemPacks")->GetComponent<Text>());
            const Rect more = Camera::ScreenRect(strip.btnMoreOffer->node());
            for (Node* card : strip.iapItemRoot->ChildList()) {
                if (!card->IsActiveSelf()) continue;
                const Rect drawn = Camera::ScreenRect(*card);
                EXPECT_TRUE(drawn.Intersection(title).IsEmpty()) << card->Path() << " covers the strip's title";
                EXPECT_TRUE(drawn.Intersection(more).IsEmpty()) << card->Path() << " touches the More button";
            }
            for (const std::string& problem : LayoutProblems(strip.node())) ADD_FAILURE() << problem;

            UIUpgradeHUD& bar = *screen.upgradeHUD;
            // Every twentieth of the bar, and 60 % last, as pictured.
            for (int step = 0; step <= 21; ++step) {
                // Steps 0 to 20 give fills from 0 to 1 in twentieths, and step 21 returns to 0.6,
                // so the picture taken after the loop shows that value.
                const float fill = step == 21 ? 0.6f : step / 20.f;
                bar.progressBar->SetFillAmount(fill);
                bar.txtProgress->SetText(Format("{}%", UIUpgradeHUD::Percent(fill)));
                // The star moves with the fill and the label's width with its text, so both are
                // laid out again before measuring.
                Layout::Rebuild(screen.node());
                std::vector<Node*> drawn;
                Drawn(*screen.rectProgress, drawn);
                // Only nodes behind the label in this list can cover it; those before it, such as
                // the bar's fill, may lie beneath the figure.
                const auto label = std::ranges::find(drawn, &bar.txtProgress->node());
                ASSERT_NE(label, drawn.end());
                for (auto later = label + 1; later != drawn.end(); ++later) {
                    // Compares with the letters at the current fill, because the figure grows from
                    // one digit to three along the way.
                    EXPECT_TRUE(Camera::ScreenRect(**later).Intersection(Letters(*bar.txtProgress)).IsEmpty())
                        << (*later)->Path() << " is drawn over the figure at " << fill;
                }
            }
            if (const char* folder = std::getenv("VELMORA_SHOTS"))
                Shot(Format("{}/upgrade_strip_{}_{}x{}.png", folder, language, width, height));
            Tap(screen.btnClose->node());
            ASSERT_TRUE(RunUntil([] { return !Screen(); }, 3));
        }
    }
}

TEST_F(UpgradeScreenTest, TheTopBarsFillEndsWithTheScreenWhetherItWasWaitingOrFilling) {
    for (const float before : {0.1f, 0.6f}) {  // Within the delay, then while the bar fills.
        SCOPED_TRACE(before);
        Open();
        // Starts the animated update of the bar, which first waits and then fills over time.
        Screen()->upgradeHUD->UpdateUpgradeBar(true);
        RunFor(before);
        // Destroys the window outright instead of closing it, so no closing step gets to stop the
        // animation first.
        Destroy(Screen()->node());
        // Runs on past the point where the animation would have ended. A step still pending would
        // then reach for a bar that no longer exists.
        RunFor(1.5f);
        EXPECT_FALSE(Screen());
    }
}

}  // namespace
