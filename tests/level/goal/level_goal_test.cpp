/*
 * Opens the windows that stand before a level and checks the goal they show, the choice of
 * boosters, what Play hands to the gameplay manager, and the layout on different screens. The goal
 * window holds a toggle for each booster, and each toggle draws on the wallet's stock or on
 * unlimited time. Play reports the choice, updates the streak of levels started without a booster
 * and starts the load. Several tests change static state that the windows read as they open, so
 * they set it beforehand.
 */
#include "app/map/topbar_map.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/render/camera.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "harness/reporting_test.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/goal/level_goal_controller.h"
#include "level/goal/level_goal_event_controller.h"
#include "level/goal/ui_goal.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;

class LevelGoalTest : public ReportingTest {
protected:
    // Coins, with no burnt food and no customer leaving. The table recommends the pan, then the double coins.
    static constexpr int kCoinLevel = 15;

    // Fourteen levels unlock the pan but leave the combo and happy hand boosters locked, which the
    // tests on unlimited time need.
    LevelGoalTest() { DataManager::SetRestaurantLevels(1, 14); }

    // Windows are measured and tapped after Settle, once their opening movement has ended.
    static Ref<LevelGoalController> Open(const Gameplay::GameplayDataRow& row = {.isFinish = kCoinLevel, .numCus = 9}) {
        const auto goal = PopupManager::Open<LevelGoalController>(UIConstants::UILevelGoal);
        goal->SetData(row, 5, 2, -1, nullptr);
        Settle();
        return goal;
    }

    DataCurrency& wallet = *DataManager::GetDataCurrency();
};

TEST_F(LevelGoalTest, ShowsTheGoalItsConditionsAndTheDifficulty) {
    const auto goal = Open({.isFinish = kCoinLevel, .hardLvl = 1, .timeLevel = 60, .winScore = 200});
    EXPECT_EQ(TextOf("txtCoinGoal"), "200");
    EXPECT_EQ(TextOf("txtTimerCount"), "60s");
    // The conditions shown follow from the kind of goal in the row, not from separate fields.
    EXPECT_TRUE(Shows("txtHardLvl") && Shows("imgNoBurnt") && Shows("imgNoCusLeave"));
    EXPECT_FALSE(Shows("txtNameRestaurant") || Shows("imgNoTrash") || Shows("imgRushHour"));
    EXPECT_EQ(goal->goalRect->AnchoredPosition().x, -85);
    EXPECT_EQ(goal->imgStarProgress->FillAmount(), 0.5f);

    Tap("imgNoBurnt");
    EXPECT_TRUE(Shows("inforBurn"));
    // Tapping something else closes the note that the condition opened.
    Tap("imgCoin");
    EXPECT_FALSE(Shows("inforBurn"));
}

TEST_F(LevelGoalTest, TheRecommendationLeftInViewWearsTheFirstRibbon) {
    // With one in stock the tap chooses the booster; with none it would open the purchase instead.
    wallet.SetTeflonBooster(1);
    const auto goal = Open();
    ASSERT_EQ(goal->lstBoostControll, (std::vector{goal->boostNoBurn, goal->boostDoubCoin}));
    Tap("boostNoBurn/buttonUse");
    EXPECT_FALSE(Shows("boostNoBurn/ribbonObject"));
    // Choosing the pan hides its ribbon, so the double coins move up to the first one. The second
    // tap takes the choice back, and they return to the second ribbon.
    EXPECT_TRUE(goal->boostDoubCoin->imgRecomend->sprite == goal->lstSprRecomend[0]);
    Tap("boostNoBurn/buttonUse");
    EXPECT_TRUE(goal->boostDoubCoin->imgRecomend->sprite == goal->lstSprRecomend[1]);
}

TEST_F(LevelGoalTest, ABoosterWithoutStockIsOfferedForSaleButFreeInItsTutorial) {
    wallet.SetTeflonBooster(0);
    wallet.SetFlashFryBooster(0);
    // A flag left from an earlier attempt, which the window must not take as a choice when there
    // is no stock.
    GameplayManager::Instance()->IsUsingBoost_FlashFry = true;
    const auto goal = Open();
    EXPECT_FALSE(goal->boostTime->isUseBoost) << "the last attempt's booster is not carried over for free";

    // Without stock the tap leaves the booster unchosen and asks for the purchase of this type.
    Tap("boostNoBurn/buttonUse");
    EXPECT_FALSE(goal->boostNoBurn->isUseBoost);
    EXPECT_EQ(GameplayManager::Instance()->CurrentBuyBoosterPopupType, BOOST_TYPE::TEFLON);

    // True marks the tutorial's tap, which needs no stock. The second call shows that it chooses
    // and does not toggle: the booster stays on.
    goal->boostTime->OnClickBtnUse(true);
    goal->boostTime->OnClickBtnUse(true);
    EXPECT_TRUE(goal->boostTime->isUseBoost);
}

TEST_F(LevelGoalTest, UnlimitedTimeUnlocksAndChoosesABoosterUntilItEnds) {
    // On the map, where the window gathers its toggles' notes.
    Templates::Define("Scenes/SceneMap", "<Node><Canvas/></Node>");
    Scenes::Load("SceneMap");
    RunFrames(1);
    const auto goal = Open();
    // Five seconds of unlimited time: still running at the first checks, one second in, and over
    // at the next, seven seconds in.
    wallet.AddBoosterUnlimit(BOOST_TYPE::COMBO, 5, {});
    RunFor(1);
    EXPECT_TRUE(goal->boostCombo->isUseBoost && goal->boostCombo->isUseBoostUnlimit);
    EXPECT_FALSE(Shows("boostCombo/imgLock"));
    // The grant opens only its own booster.
    EXPECT_TRUE(Shows("boostHappyHand/imgLock"));
    RunFor(6);
    EXPECT_FALSE(goal->boostCombo->IsUsingBoost());
    Tap("boostCombo/imgLock");
    // Once the time is over the lock is back, and a tap on it names the level that opens the
    // booster.
    EXPECT_TRUE(Strings::Contains(TextOf("txtMsg"), "level 6"));
    EXPECT_EQ(Count(goal->list_msg), 1);
}

TEST_F(LevelGoalTest, AnUnlimitedBoosterTurnedOffStaysOffThroughANewGrantOfTime) {
    const auto goal = Open();
    wallet.AddBoosterUnlimit(BOOST_TYPE::COMBO, 3, {});
    RunFor(1);
    ASSERT_TRUE(goal->boostCombo->isUseBoost);
    // The player turns off what the grant had turned on.
    Tap("boostCombo/buttonUse");
    ASSERT_FALSE(goal->boostCombo->isUseBoost);
    // Lets the three seconds run out, so the next grant is a new one and not an extension.
    RunFor(4);
    wallet.AddBoosterUnlimit(BOOST_TYPE::COMBO, 60, {});
    RunFor(1);
    // The new grant unlocks the booster again but respects the player's earlier choice.
    EXPECT_FALSE(goal->boostCombo->isUseBoost);
    EXPECT_FALSE(Shows("boostCombo/imgLock"));
}

TEST_F(LevelGoalTest, PlayGoesOnOnceEvenWithoutTheRestaurantsSounds) {
    GameplayManager::CurrentRestaurant = 77;
    wallet.SetTeflonBooster(1);
    const auto goal = Open();
    Tap("boostNoBurn/buttonUse");
    goal->OnClickBtnPlay();
    // The second click must do nothing, or the start would be reported twice.
    goal->OnClickBtnPlay();
    EXPECT_EQ(analytics.Count("MapClickPlayLevelNew"), 1);
    auto report = analytics.Last("MapClickPlayLevelNew");
    // The report joins the restaurant, the 2 and the 5 that Open passed in, with the level padded
    // to three digits.
    EXPECT_EQ(report["level"], "77_2_005");
    EXPECT_EQ(report["teflon"], "1");
    EXPECT_EQ(report["combo"], "0");
}

// The streak of levels started without a booster counts only once one of the first three boosters is unlocked.
TEST_F(LevelGoalTest, LevelsStartedWithoutABoosterAreCountedOnceTheFirstOnesAreUnlocked) {
    const auto goal = Open();
    // At 5 levels the stored streak stays at 3; at 14 the same call raises it to 4. It is put back
    // to 3 in each pass, so the passes do not depend on each other.
    for (const auto& [levels, expected] : {std::pair{5, 3}, {14, 4}}) {
        DataManager::GetDataRes(1)->SetLevels(levels);
        Prefs::SetInt("cnub", 3);
        goal->CheckUsingBoost();
        EXPECT_EQ(Prefs::GetInt("cnub", -1), expected) << levels;
    }
}

TEST_F(LevelGoalTest, ABoosterChosenInItsUnlimitedTimeIsHandedOverWithItsMarkAndEndsTheStreak) {
    Prefs::SetInt("cnub", 3);
    const auto goal = Open();
    wallet.AddBoosterUnlimit(BOOST_TYPE::COMBO, 60, {});
    RunFor(1);
    goal->OnClickBtnPlay();
    // The reset comes some time after the click, so it is waited for. The default of -1 keeps a
    // missing key from passing as zero.
    ASSERT_TRUE(RunUntil([] { return Prefs::GetInt("cnub", -1) == 0; }));
    // The mark tells the level that the booster came from unlimited time and not from the stock.
    EXPECT_TRUE(GameplayManager::Instance()->IsLimitTimeBoost_Combo);
    EXPECT_EQ(analytics.Last("MapClickPlayLevelNew")["combo"], "1");
}

TEST_F(LevelGoalTest, ARetryWithoutHeartsOffersThemAndClosingLeadsBack) {
    wallet.SetHeart(0);
    bool leftLevel = false;
    const auto goal = Open();
    // The callback stands for leaving the lost level. It must run on closing the window, not when
    // Play is refused for want of hearts.
    goal->SetOpenByGameLose([&] { leftLevel = true; });
    Tap("btnPlay");
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIBuyHeart));
    EXPECT_FALSE(leftLevel);
    goal->OnClickBtnClose();
    EXPECT_TRUE(leftLevel);
}

TEST_F(LevelGoalTest, TheBannerLeavesByItselfAndThenStartsTheLevel) {
    int starts = 0;
    const auto banner = PopupManager::Open<UIGoal>(UIConstants::UIGoal, {}, [&] { ++starts; });
    banner->SetUiNormal({.isFinish = kCoinLevel, .numCus = 12, .winScore = 80});
    // The banner is still at rest after 3.6 seconds and gone by 4.1, so the start is tied to its
    // leaving.
    RunFor(3.6f);
    EXPECT_EQ(banner->objGoal->LocalPosition().y, 94.5f);
    EXPECT_EQ(banner->txtCusValue->GetText(), "12 customers");
    EXPECT_EQ(starts, 0);
    RunFor(0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(banner);
}

TEST_F(LevelGoalTest, TheStarHintGoesOnceTwoSilverWinsOrALossOfTheLevelTeachIt) {
    GameplayManager::CurrentRestaurant = 1;
    GameplayManager::CurrentLevel = 5;
    GameplayManager::CurrentClass = 2;
    const auto banner = PopupManager::Open<UIGoal>(UIConstants::UIGoal);
    const Gameplay::GameplayDataRow row{.isFinish = kCoinLevel, .numCus = 12, .winScore = 80};
    const auto hintAfter = [&](auto teach) {
        // The hint is switched on before each case, because the window only hides it and an
        // earlier case would otherwise decide the next.
        banner->objNoteStar->SetActive(true);
        teach();
        banner->SetUiNormal(row);
        return banner->objNoteStar->IsActiveSelf();
    };
    DataCommon& common = *DataManager::GetDataModel().common;
    EXPECT_TRUE(hintAfter([&] { common.SetInt("KeyCoutGameWinGrey", 1); }));
    EXPECT_FALSE(hintAfter([&] { common.SetInt("KeyCoutGameWinGrey", 2); }));
    // Clears the silver wins, so that only the losses decide the next two cases.
    common.SetInt("KeyCoutGameWinGrey", 0);
    // A loss is stored as level and class. 5_1 belongs to another class and teaches nothing here,
    // while 5_2 matches the level being played.
    EXPECT_TRUE(hintAfter([] { DataManager::GetDataRes(1)->AddToGameLoseData("5_1"); }));
    EXPECT_FALSE(hintAfter([] { DataManager::GetDataRes(1)->AddToGameLoseData("5_2"); }));
}

TEST_F(LevelGoalTest, AnEndlessBannerShowsEveryConditionAndTheBestScoreToBeat) {
    GameplayManager::IsEndless = true;
    EventControler::currentRestPlay = 1;
    // The best score is stored under the restaurant's number as text and becomes the goal to beat.
    APIEventManager::dicScoreMe["1"].best_score = 800;
    const auto banner = PopupManager::Open<UIGoal>(UIConstants::UIGoal);
    RunFor(0.1f);
    EXPECT_EQ(banner->txtGoalValue->GetText(), "800");
    for (const Ref<Node>& row : {banner->objBurn, banner->objTrash, banner->objCusLeave})
        EXPECT_TRUE(row->IsActiveSelf());
    EXPECT_FALSE(banner->objGroupType->IsActiveSelf());
    EXPECT_FALSE(banner->objNoteStar->IsActiveSelf());
    EXPECT_EQ(banner->objGoal->LocalPosition().y, 95);
    // The flag is static and would turn later tests endless.
    GameplayManager::IsEndless = false;
}

TEST_F(LevelGoalTest, ARestaurantThatCannotLoadCostsNothingAndSaysSo) {
    // Announced before the load, so that the exception it logs is taken as expected.
    ExpectLoggedException("Load gameplay fail");
    GameplayManager::CurrentRestaurant = 77;
    wallet.SetTeflonBooster(1);
    Open();
    Tap("boostNoBurn/buttonUse");
    Tap("btnPlay");
    // The load fails some time after the tap. Only then can the hearts, the stock and the
    // handed-over flag be checked for being untouched.
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->IsActivePopup(UIConstants::UIMsgBox); }));
    EXPECT_EQ(wallet.Heart(), 5);
    EXPECT_EQ(wallet.TeflonBooster(), 1);
    EXPECT_FALSE(GameplayManager::Instance()->IsUsingBoost_Teflon);
}

// The content stands inside the frame.
TEST_F(LevelGoalTest, TheGoalAndTheBoostersStayInsideTheFrame) {
    const auto goal = Open();
    // The canvases are fitted to the new size and the layout is rebuilt before anything is
    // measured, since older rectangles would belong to the previous size.
    Screen::SetSize(1920, 1080);
    Canvas::FitAll();
    Layout::Rebuild(goal->node());
    const Rect frame = Camera::ScreenRect(*goal->node().Find("root/frame"));
    for (Node* part : {goal->goalRect->Parent().Get(), &Find("boostNoBurn"), &Find("boostHappyHand"),
                       &Find("btnUpgrade"), &Find("btnPlay")}) {
        const Rect rect = Camera::ScreenRect(*part);
        // Both rectangles are axis-aligned, so two opposite corners inside the frame mean the
        // whole part is inside.
        EXPECT_TRUE(frame.Contains(rect.min) && frame.Contains(rect.max)) << part->Path();
    }
}

// The golden box's hint, the streak's note and the booster list are heard only through what they open.
TEST_F(LevelGoalTest, TheHintAndInformationButtonsMakeNoClickOfTheirOwn) {
    // Both features are switched on before the window opens, so that it shows their buttons.
    GameConfigManager::Instance()->tableGlobal->enableWinningStreak = 1;
    GameConfigManager::Instance()->tableGlobal->enable_golden_box = 1;
    Open();
    RunFor(1.5f);
    Tap("objBoxX2");
    EXPECT_TRUE(Shows("objGoldenBox"));
    Tap("btnInfor");
    Tap("btnNoteBoost");
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIInfoBoost));
    // Checked after all three taps, so a click from any of them would fail here.
    EXPECT_FALSE(Plays("Sound_Click_Button"));
}

// The win streak's sign drops in beside the window on every screen shape: whole on the screen with its tip, and clear
// of the close button, the title's ribbon and the map's top bar as it stands over the goal.
TEST_F(LevelGoalTest, TheStreakSignLeavesTheCloseButtonUncovered) {
    GameConfigManager::Instance()->tableGlobal->enableWinningStreak = 1;
    const auto goal = Open();
    RunFor(1.5f);
    // Confirms that the sign and its tip are on show before their places are measured.
    ASSERT_TRUE(Shows("btnInfor") && Shows("bubbleInfor"));
    const std::pair<int, int> shapes[] = {{1920, 1080}, {1728, 1080}, {1440, 1080},
                                          {2520, 1080}, {1280, 720},  {1024, 768}};
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        const TopbarMap* const shown = MapTopbarAt(width, height);
        ASSERT_TRUE(shown);
        const TopbarMap& bar = *shown;
        // The window is laid out again for each shape before its parts are compared with the
        // bar's.
        Layout::Rebuild(goal->node());
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        Node& close = *goal->node().Find("root/btnClose");
        const std::vector<Node*> others = {&close,
                                           &Find("normalRoot"),
                                           &bar.coinBar->node(),
                                           &bar.btnAddGem->node(),
                                           bar.storeFreeGemAvailableGo.Get(),
                                           &bar.heartPill->node(),
                                           &bar.imgHeart->node(),
                                           &bar.btnSetting->node()};
        for (Node* part : {&Find("btnInfor"), &Find("bubbleInfor")}) {
            // The sign and its tip are checked separately, each against the screen's edges and
            // every neighbour.
            const Rect rect = Camera::ScreenRect(*part);
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << part->Name() << " leaves the screen";
            for (Node* other : others) {
                EXPECT_TRUE(rect.Intersection(Camera::ScreenRect(*other)).IsEmpty())
                    << part->Name() << " covers " << other->Path();
            }
        }
        // Clear rectangles do not prove that the button can be reached, so a point that takes a
        // tap is asked for as well.
        EXPECT_TRUE(drive::TapPoint(close));
    }
}

// The event's goal window warns once per restaurant that the kitchen could be upgraded further, then plays; without a
// best score it shows only the conditions.
TEST_F(LevelGoalTest, TheEventGoalWarnsOfUpgradesOnceAndItsCloseLeadsBackToTheEvent) {
    EventControler::currentRestPlay = 1;
    const auto open = [] {
        const auto goal = PopupManager::Open<LevelGoalEventController>(UIConstants::UILevelGoalEvent);
        Settle();
        return goal;
    };
    const auto isOpen = [](const char* window) { return PopupManager::Instance()->IsActivePopup(window); };

    auto goal = open();
    ASSERT_TRUE(goal);
    EXPECT_FALSE(goal->scoreRoot->IsActiveSelf());
    // With no score beside them the conditions move to the middle.
    EXPECT_EQ(goal->conditionRect->AnchoredPosition().x, 0);
    // A click outside closes the window without opening the event, unlike the close button below.
    goal->OnClickBtnOutSide();
    Settle();
    EXPECT_FALSE(isOpen(UIConstants::UIEvent));

    goal = open();
    goal->OnClickBtnPlay();
    // The first Play shows the warning and stores a mark for this restaurant, but does not start
    // the event.
    EXPECT_TRUE(isOpen(UIConstants::UIMsgBox));
    EXPECT_EQ(APIEventManager::GetKeyRequireUpgrade(1), 1);
    EXPECT_FALSE(APIEventManager::isPlayEvent);
    goal->OnClickBtnClose();
    Settle();
    EXPECT_TRUE(isOpen(UIConstants::UIEvent));

    // Removes the message box and the event window, so the last check sees only what the second
    // Play opens.
    PopupManager::Instance()->ClearAllPopWindows();
    Settle();
    goal = open();
    goal->OnClickBtnPlay();
    EXPECT_TRUE(APIEventManager::isPlayEvent) << "the warning shows once on this device";
    EXPECT_FALSE(isOpen(UIConstants::UIMsgBox));
    // The flag is static and is put back for the tests that follow.
    APIEventManager::isPlayEvent = false;
}
