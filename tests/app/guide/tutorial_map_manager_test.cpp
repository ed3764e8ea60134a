/*
 * Plays the guided tutorials of the map and its windows, partly with small tutorials built here
 * and partly with the shipped table. The manager chooses a tutorial by place, level and tier, puts
 * its steps up through the focus overlay, and stores a flag under the tutorial's key when it is
 * done. The tests set the save, the flags and the current restaurant first, then enter the map,
 * which may start a tutorial on arrival, and tap through it. What they check is the current
 * tutorial, its step cursor, the flags and the player's gems. The later tests also measure where
 * the overlay draws, at several screen shapes and in two languages.
 */
#include "app/guide/tutorial_map_manager.h"
#include "app/guide/table_tutorial_map.h"
#include "app/map/world_map_ui_controller.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/config/table_global.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "engine/render/camera.h"
#include "harness/layout_check.h"
#include "harness/map_test.h"
#include "level/booster_shop/booster_controller.h"
#include "level/booster_shop/booster_item.h"
#include "level/play/gameplay_manager.h"
#include "level/results/ui_game_lose.h"
#include "level/results/winning_streak_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "shop/store/store_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_model.h"
#include "ui/guide/ui_focus_helper.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_constants.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/ui_upgrade.h"

namespace {

using Gameplay::GameplayManager;

// Item ids of the first restaurant, as the upgrade calls take them.
constexpr int kPlate = 2;
constexpr int kDrinkMachine = 8;

// A plain step with a text and nothing to focus; the optional callback changes only the fields
// that a test is about.
std::shared_ptr<StepTutorialModel> Step(std::function<void(StepTutorialModel&)> setUp = {}) {
    auto step = std::make_shared<StepTutorialModel>();
    step->key_multi = "TutorialMap/welcome";
    if (setUp) setUp(*step);
    return step;
}

// A tier of -1 leaves the tutorial open to every tier. With steps at 0 the list stays empty for
// the caller to fill.
std::shared_ptr<TutorialModel> Tutorial(std::string key, int rest, int level, LocationTutorial location, int tier = -1,
                                        int steps = 1) {
    auto tutorial = std::make_shared<TutorialModel>();
    tutorial->key_tut = std::move(key);
    tutorial->res_id = rest;
    tutorial->level_show = level;
    tutorial->tier = tier;
    tutorial->location = location;
    for (int i = 0; i < steps; ++i) tutorial->list_step.push_back(Step());
    return tutorial;
}

class GuidedTutorial : public MapTest {
protected:
    static TutorialMapManager& Guide() { return *TutorialMapManager::Instance(); }
    // The store of finished tutorials: 1 under a tutorial's key means done, and an absent key
    // reads as 0. The tests write to it to keep other tutorials away or to let one come again.
    static DataManagerBase& Flags() { return *DataManager::GetDataModel().tutorial; }
    static std::string Current() { return Guide()._currentTut ? Guide()._currentTut->key_tut : "none"; }
    static void UseShippedTable() {
        // The list holds shared pointers, so the tutorials in play are the table's own and their
        // cursors move in the table too. Until this is called, tests rely on the map starting no
        // tutorial by itself.
        TutorialMapManager::ListTutorial = GameConfigManager::Instance()->tableTutorialMap->datas;
    }
    // The game starts again on the same save: the stored flags come back, the cursors do not.
    static void Restart() {
        // Closing and opening the store leaves only what was really written, and a fresh model
        // drops what was held in memory. The table is loaded anew because the old one carries
        // moved cursors. The list must be set last, or it would still point at the old tutorials.
        Prefs::Close();
        Prefs::Open();
        DataManager::GetDataModel() = DataModel();
        GameConfigManager::Instance()->tableTutorialMap = TableTutorialMap::LoadCfg();
        UseShippedTable();
    }
    // Taps through the hole of the overlay, then gives the tutorial half a second to go on or to
    // end.
    static void TapFocus() {
        Tap("focusCircle1");
        RunFor(0.5f);
    }
    static bool OverlayShows() { return UIFocusHelper::Instance()->IsActiveFocus(); }
};

TEST_F(GuidedTutorial, ANewPlayerIsWalkedToTheFirstLevelByTapsOnceAndNeverAgainAfterARestart) {
    UseShippedTable();
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return OverlayShows(); }));
    EXPECT_EQ(Current(), "start_game");
    EXPECT_TRUE(Guide().IsShowingTut());

    RunFor(1);
    Tap("btnBackground");
    RunFor(1.5f);
    // The cursor counts the steps already put up, so it stands one past the index of the step on
    // screen: 2 means that list_step[1] shows.
    EXPECT_EQ(Guide()._currentTut->current_step, 2);
    // Only the hole takes the tap: what lies under the dark cover stays out of reach.
    EXPECT_THROW(Tap("btnMenu"), std::exception);
    TapFocus();
    ASSERT_TRUE(RunUntil([] { return Shows("UILevelGoal"); }));
    RunFor(1);
    // Opening the goal's window is not the end yet; the flag waits for the tap on the last step.
    EXPECT_EQ(Flags().GetInt("start_game"), 0);
    TapFocus();
    EXPECT_EQ(Current(), "none");
    EXPECT_FALSE(OverlayShows());
    EXPECT_EQ(Flags().GetInt("start_game"), 1);

    Restart();
    // A new start has no memory of the cursor, so the stored flag alone keeps the tutorial away.
    EXPECT_FALSE(Guide().CheckHasTutorialByLevel(LocationTutorial::Map));
    EXPECT_EQ(Flags().GetInt("start_game"), 1);
}

TEST_F(GuidedTutorial, LeavingTheMapTakesTheStepAwayAndTheTutorialResumesWhereItWas) {
    UseShippedTable();
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return OverlayShows(); }));
    // Held to compare the object itself later: a tutorial of the same key with a fresh cursor
    // would not do.
    const std::shared_ptr<TutorialModel> welcome = Guide()._currentTut;
    // Loads the scene that is already active, which takes the old map down with its overlay and
    // starts a new one.
    Scenes::Load(SceneName::SCENE_MAP);
    RunFrames(3);
    EXPECT_EQ(Guide()._currentTut, welcome) << "the new map chose it again";
    EXPECT_EQ(welcome->current_step, 2) << "shown again from the step after the last one shown";
    EXPECT_EQ(Flags().GetInt("start_game"), 0);
}

TEST_F(GuidedTutorial, TheLevelScanMatchesPlaceLevelTierFlagsAndIgnoredKeysInFileOrder) {
    const int rest = GameplayManager::CurrentRestaurant;
    struct Case {
        // The level reached goes into the save and tutorialTier into the tutorial; lvOnSelect and
        // tier are what the caller passes to the scan.
        int levelReached, lvOnSelect, tutorialTier, tier;
        LocationTutorial location;
        bool selected;
    };
    // The tutorial is for level 3. On the map the level reached must be exactly 3, so 2 and 4
    // fail. On the level choice the chosen level counts instead, and 4 fits because it is the one
    // after 3. A tutorial of tier -1 takes any tier, one of tier 2 fits tier 2, and one of tier 1
    // is refused both for tier 2 and for the map's -1.
    const std::vector<Case> cases{
        {3, -1, -1, -1, LocationTutorial::Map, true},       {2, -1, -1, -1, LocationTutorial::Map, false},
        {4, -1, -1, -1, LocationTutorial::Map, false},      {3, -1, 1, -1, LocationTutorial::Map, false},
        {0, 4, -1, 2, LocationTutorial::SelectLevel, true}, {0, 4, 2, 2, LocationTutorial::SelectLevel, true},
        {0, 4, 1, 2, LocationTutorial::SelectLevel, false},
    };
    for (const Case& c : cases) {
        DataManager::GetDataRes(rest)->SetLevels(c.levelReached);
        TutorialMapManager::ListTutorial = {Tutorial("t", rest, 3, c.location, c.tutorialTier)};
        // A tutorial chosen by the row before must not have a say in this one.
        Guide()._currentTut = nullptr;
        EXPECT_EQ(Guide().CheckHasTutorialByLevel(c.location, c.lvOnSelect, c.tier), c.selected)
            << c.levelReached << " " << c.lvOnSelect << " " << c.tutorialTier;
    }

    DataManager::GetDataRes(rest)->SetLevels(3);
    auto skipped = Tutorial("skipped", rest, 3, LocationTutorial::Map);
    // Barred by another tutorial's flag: once done_before is set, this one is passed over although
    // its own flag is not.
    skipped->ignored_keys = {"done_before"};
    auto done = Tutorial("done", rest, 3, LocationTutorial::Map);
    // All four fit the place and the level. The first is out by its own flag and the second by the
    // ignored key, so the third is taken, and the fourth shows that the earlier of two candidates
    // wins.
    TutorialMapManager::ListTutorial = {done, skipped, Tutorial("first", rest, 3, LocationTutorial::Map),
                                        Tutorial("second", rest, 3, LocationTutorial::Map)};
    Flags().SetInt("done", 1);
    Flags().SetInt("done_before", 1);
    Guide()._currentTut = nullptr;
    EXPECT_TRUE(Guide().CheckHasTutorialByLevel(LocationTutorial::Map));
    EXPECT_EQ(Current(), "first");
}

TEST_F(GuidedTutorial, OneThatStartsAtAHiddenButtonOfTheMapWaitsForIt) {
    EnterMap();
    const int rest = GameplayManager::CurrentRestaurant;
    DataManager::GetDataRes(rest)->SetLevels(3);
    auto lollipop = Tutorial("lollipop", rest, 3, LocationTutorial::Map);
    // The first step points at a button of the map, so the scan has to look at that button and not
    // only at the save.
    lollipop->list_step[0]->obj_focus = "map_btn_lollipop";
    TutorialMapManager::ListTutorial = {lollipop};
    // A hidden button only holds the tutorial back. Nothing is stored, so the same call succeeds
    // below as soon as the button shows.
    Hud()->btnLolliPop->SetActive(false);
    EXPECT_FALSE(Guide().CheckHasTutorialByLevel(LocationTutorial::Map));
    EXPECT_EQ(Current(), "none");

    Hud()->btnLolliPop->SetActive(true);
    EXPECT_TRUE(Guide().CheckHasTutorialByLevel(LocationTutorial::Map));
    EXPECT_EQ(Current(), "lollipop");
}

TEST_F(GuidedTutorial, TheDelisWelcomeNeedsNoArrowThatTheNewestRestaurantHides) {
    UseShippedTable();
    Unlock(4);
    GameplayManager::CurrentRestaurant = 4;
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return OverlayShows(); }));
    EXPECT_EQ(Current(), "start_deli");
    // One tap for each of the two steps; the overlay must still stand before each tap.
    for (int step = 0; step < 2; ++step) {
        RunFor(1);
        EXPECT_TRUE(OverlayShows()) << step;
        Tap("btnBackground");
    }
    RunFor(0.5f);
    EXPECT_EQ(Flags().GetInt("start_deli"), 1);
    // Another tutorial may follow at once, so the check is only that this one is over.
    EXPECT_NE(Current(), "start_deli");
}

// A save from before may hold a flag of the map's arrows; the welcome shows both its steps in order whatever it says.
TEST_F(GuidedTutorial, TheDelisWelcomeShowsTheArrowsStepEvenToAPlayerWhoPagedByThem) {
    UseShippedTable();
    Unlock(4);
    // Set before the map is entered, because the welcome is chosen and started on arrival.
    Flags().SetInt("map_arrows_used", 1);
    GameplayManager::CurrentRestaurant = 4;
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return OverlayShows(); }));
    ASSERT_EQ(Current(), "start_deli");
    RunFor(1);
    Tap("btnBackground");
    RunFor(1);
    ASSERT_EQ(Current(), "start_deli") << "the arrows' step was passed over";
    // The cursor at 2 means that the second step is up, whose target is then read at index 1.
    EXPECT_EQ(Guide()._currentTut->current_step, 2);
    EXPECT_EQ(Guide()._currentTut->list_step.at(1)->obj_focus, "map_btn_previous_rest");
    // The first tap alone does not finish the welcome; the flag comes with the tap on the second
    // step.
    EXPECT_EQ(Flags().GetInt("start_deli"), 0);
    Tap("btnBackground");
    RunFor(0.5f);
    EXPECT_EQ(Flags().GetInt("start_deli"), 1);
    EXPECT_NE(Current(), "start_deli");
}

TEST_F(GuidedTutorial, StepsAdvanceByTheTapsThatTheirFlagsAllowAndEndStoringTheFlag) {
    EnterMap();
    // Asks for no ready-made steps, since the three below each have rules of their own.
    auto tutorial = Tutorial("steps", 1, 0, LocationTutorial::Map, -1, 0);
    tutorial->list_step = {
        Step([](StepTutorialModel& s) {
            // This step goes on by its button alone, so the tap on the background must leave the
            // cursor at 1.
            s.allow_btn_ok = 1;
            s.allow_tap_background = 0;
        }),
        Step([](StepTutorialModel& s) {
            s.auto_next_step = 1;
            s.auto_next_step_delay = 2;
        }),
        Step(),
    };
    Guide().SetDataAndActiveTut(tutorial);
    RunFor(0.5f);
    Tap("btnBackground");
    RunFor(0.5f);
    EXPECT_EQ(tutorial->current_step, 1) << "the background may not advance this step";
    Tap("btnOke");
    RunFor(0.5f);
    EXPECT_EQ(tutorial->current_step, 2);

    // The automatic advance runs on real time, so a paused game does not hold it back.
    Clock::SetTimeScale(0);
    // Just past the step's delay of 2 s, with game time standing still: a timer on game time would
    // never fire here.
    RunFor(2.1f);
    EXPECT_EQ(tutorial->current_step, 3);
    Tap("btnBackground");
    RunFor(0.5f);
    EXPECT_EQ(Current(), "none");
    // The end puts the cursor back to 0, so a tutorial that is chosen again starts from its first
    // step.
    EXPECT_EQ(tutorial->current_step, 0);
    EXPECT_EQ(Flags().GetInt("steps"), 1);
    EXPECT_FALSE(OverlayShows());
}

TEST_F(GuidedTutorial, ATapCancelsAPendingAdvanceAndSomeTutorialsNeverAdvanceByTaps) {
    EnterMap();
    auto tutorial = Tutorial("auto", 1, 0, LocationTutorial::Map, -1, 3);
    // Three steps, so that a surplus advance has somewhere to go and shows in the cursor.
    tutorial->list_step[0]->auto_next_step = 1;
    tutorial->list_step[0]->auto_next_step_delay = 2;
    Guide().SetDataAndActiveTut(tutorial);
    RunFor(0.5f);
    Tap("btnBackground");
    // With the half second before the tap this makes 2.5 s, past the delay of 2 s. Had the tap
    // left the timer running, the cursor would stand at 3.
    RunFor(2);
    EXPECT_EQ(tutorial->current_step, 2) << "advanced once, by the tap";

    // An ordinary tutorial but for its key, which by itself keeps taps from moving it on.
    auto rate = Tutorial("tut_rate", 1, 0, LocationTutorial::Map, -1, 2);
    Guide().SetDataAndActiveTut(rate);
    RunFor(0.5f);
    Tap("btnBackground");
    RunFor(0.5f);
    EXPECT_EQ(rate->current_step, 1);

    // One that may run again ends all the same, but leaves its flag unset unless it is ended from outside.
    auto again = Tutorial("again", 1, 0, LocationTutorial::Map);
    again->save_key = 0;
    Guide().SetDataAndActiveTut(again);
    // Moves on from the only step. There is no next one, so the tutorial ends the way it does for
    // a player.
    Guide().ActiveTutorial();
    EXPECT_EQ(Flags().GetInt("again"), 0);
    Guide().SetDataAndActiveTut(again);
    // Ending it through this call stores the flag regardless of save_key.
    Guide().SetFinishCurrentTut();
    EXPECT_EQ(Flags().GetInt("again"), 1);
}

TEST_F(GuidedTutorial, PurchaseTutorialsFallDueAtTheUnlockPointAndTheChainShowsThemInOrder) {
    UseShippedTable();
    const TableBooster& boosters = *GameConfigManager::Instance()->tableBooster;
    const BoosterItemCfg& combo = *boosters.GetBoosterItemCfg(BOOST_TYPE::COMBO);
    const BoosterItemCfg& flash = *boosters.GetBoosterItemCfg(BOOST_TYPE::FLASH_FRY);
    // Puts the player at the row's unlock point, with the tier left to the caller, and then asks
    // whether a purchase lesson falls due.
    const auto playAt = [](const BoosterItemCfg& row, int tier) {
        GameplayManager::CurrentRestaurant = row.unlockRes;
        GameplayManager::CurrentLevel = row.unlockLvl;
        GameplayManager::CurrentClass = tier;
        TutorialMapManager::CheckInitTutorialBuyBoost();
    };
    // One tier too far at the right restaurant and level: the match must be exact, so nothing is
    // noted.
    playAt(combo, combo.unlockTier + 1);
    EXPECT_EQ(Flags().GetInt(TutorialMapManager::COMBO_CACHE_KEY), 0);
    playAt(combo, combo.unlockTier);
    playAt(flash, flash.unlockTier);
    EXPECT_EQ(Flags().GetInt(TutorialMapManager::COMBO_CACHE_KEY), 1);
    EXPECT_EQ(Flags().GetInt(TutorialMapManager::FLASH_FRY_CACHE_KEY), 1);

    // The teflon's lesson is made due and its use marked as known, so only that knowledge can let
    // the chain go on.
    Flags().SetInt("no_burn", 1);
    Flags().SetInt(TutorialMapManager::TEFLON_CACHE_KEY, 1);
    int passed = 0;
    // The call builds a link of a chain: it takes what comes next and returns the function that
    // either shows the lesson or calls the next link. The counter tells which of the two happened.
    Guide().CheckTutBuyBoostTeflon([&] { ++passed; })();
    EXPECT_EQ(passed, 1) << "a player who knows the teflon is not taught to buy it";

    // Back to the first restaurant, since playAt has left the player where flash fry unlocks.
    GameplayManager::CurrentRestaurant = 1;
    EnterMap();
    Guide().CheckTutBuyCombo([&] { ++passed; })();
    EXPECT_EQ(Current(), TutorialMapManager::COMBO_TUT_BUY_KEY);
    EXPECT_EQ(passed, 1) << "the shop button is there to point at, so the chain waits for the lesson";
    Guide().SetFinishCurrentTut();
    // The same link again with the lesson done: this time it hands on at once and the counter goes
    // from 1 to 2.
    Guide().CheckTutBuyCombo([&] { ++passed; })();
    EXPECT_EQ(passed, 2) << "a finished purchase tutorial passes the chain on";
}

TEST_F(GuidedTutorial, OnlyTheFirstLevelsLessonIntroducesTheGoalAndTheLaterOnesOnlyAskForPlay) {
    UseShippedTable();
    std::vector<std::string> introducing;
    // Searches the whole table, so that the phrase that introduces the goal cannot slip into a
    // later lesson unnoticed.
    for (const auto& tutorial : TutorialMapManager::ListTutorial) {
        for (const auto& step : tutorial->list_step) {
            if (step->key_multi == "TutorialMap/goal_play") introducing.push_back(tutorial->key_tut);
        }
    }
    EXPECT_EQ(introducing, std::vector<std::string>{"start_game"});
    Guide().SetDataAndActiveTut(Guide().GetTutDataByKey("tut_level2"));
    // The call before put up the first step; this one moves on to the second, whose words are read
    // below.
    Guide().ActiveTutorial();
    RunFor(1);
    EXPECT_EQ(TextOf("content"), "Now tap Play and let's cook!");
}

// Where the goal's window fills the screen, the goal's words give way before its title and the booster just chosen.
TEST_F(GuidedTutorial, ABoostersLessonLeavesTheTitleAndTheBoosterInSightAtEveryScreenShape) {
    UseShippedTable();
    Unlock(1);
    GameplayManager::CurrentRestaurant = 1;
    // Six levels won make level 7 the next one, which is the level clicked below.
    DataManager::SetRestaurantLevels(1, 6);
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        Screen::SetSize(width, height);
        // Ends the lesson left from the shape before. This stores its flag, so the flag must be
        // cleared afterwards and not before, or the lesson would not come again.
        Guide().SetFinishCurrentTut();
        Flags().SetInt("no_burn2", 0);
        EnterMap();
        // Closes whatever the map opened on arrival, so that the goal's window stands alone.
        PopupManager::Instance()->ClearAllPopWindows();
        WorldMapUIController::Instance()->OnClickBtnLevel(1, 7, 1);
        ASSERT_TRUE(RunUntil([] { return Current() == "no_burn2" && OverlayShows(); }, 5));
        for (int step = 0; step < 2; ++step) {
            RunFor(1.5f);
            // The bubble's background and its mascot, each held against the title and the booster.
            for (const char* drawn : {"Background", "mcGo"}) {
                for (const char* kept : {"normalRoot", "boostNoBurn"}) {
                    const Rect overlap = Find(drawn).WorldRect().Intersection(Find(kept).WorldRect());
                    EXPECT_TRUE(overlap.IsEmpty()) << drawn << " covers " << kept << " at step " << step;
                }
            }
            // Only the first step is tapped. The second stays up to be measured and is ended at
            // the start of the next round.
            if (step == 0) Tap("focusCircle1");
        }
    }
}

TEST_F(GuidedTutorial, TheDelisWelcomeRingsTheArrowItSpeaksOf) {
    UseShippedTable();
    Unlock(4);
    GameplayManager::CurrentRestaurant = 4;
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return Current() == "start_deli" && OverlayShows(); }, 5));
    RunFor(1);
    Tap("btnBackground");
    RunFor(1.5f);
    EXPECT_EQ(TextOf("content"), "The arrows at the side of the map take you from one restaurant to the next.");
    // Compares centres on the screen, so the ring must sit on the arrow that the words speak of
    // and not merely show somewhere.
    EXPECT_LT(Distance(ScreenCenter(Find("focusCircle1")), ScreenCenter(Find("btnPrevious"))), 20.f);
}

TEST_F(GuidedTutorial, TheLostHeartLessonWaitsForALostHeartIsDoneAsItShowsAndPaysItsGiftInTheFrameOfItsTap) {
    UseShippedTable();
    Unlock(1);
    GameplayManager::CurrentRestaurant = 1;
    DataManager::SetRestaurantLevels(1, 4);
    // Asking also selects: when the scan says yes, the lesson becomes the current one.
    const auto lessonIsDue = [] { return Guide().CheckHasTutorialByLevel(LocationTutorial::Map); };
    EXPECT_FALSE(lessonIsDue()) << "four wins with full hearts lose nothing";

    // A heart must be missing as well as four levels won. The condition is looked at again on the
    // next line, because the lesson falls due through that call.
    HeartController::SetNumHeart(4);
    TutorialMapManager::CheckInitTutorialCondition(true);
    ASSERT_TRUE(lessonIsDue());
    EXPECT_EQ(Current(), "tut_lose_heart");

    const int gems = Gems();
    EnterMap();
    RunFor(1.5f);
    ASSERT_EQ(Current(), "tut_lose_heart") << "the map shows it on arrival";
    // Stored already at the first step, so a player who closes the game while it speaks does not
    // meet it again.
    EXPECT_EQ(Flags().GetInt("tut_lose_heart"), 1) << "done as its first step shows";
    EXPECT_EQ(Gems(), gems) << "the gift waits for the tap";
    Tap("btnBackground");
    // Read without running a frame since the tap, so the gift cannot depend on a window or a
    // flight that comes later.
    EXPECT_EQ(Gems(), gems + 5);
    // The tap that opens the box also goes on to the next step, which waits, however long the box stays, for the
    // hearts that the box's bar hides.
    EXPECT_EQ(Guide()._currentTut->current_step, 2);
    // Six seconds in all with the box left open, which would outlast a step that gives up for want
    // of its target. Pictures are written only when the environment names a folder.
    for (int shot = 0; shot < 3; ++shot) {
        RunFor(2);
        if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/lose_heart_box{}.png", folder, shot));
    }
    ASSERT_EQ(Current(), "tut_lose_heart");
    ClaimGift();
    ASSERT_TRUE(RunUntil([] { return !Shows("UIGameReward"); }));
    RunFor(0.5f);
    // The box was never the payment: a claim that paid as well would make this 10 more instead of
    // 5.
    EXPECT_EQ(Gems(), gems + 5) << "the claim only shows what was paid";
    const Vec2 hearts = ScreenCenter(Find("imgHeart"));
    EXPECT_LT(Distance(ScreenCenter(Find("focusCircle1")), hearts), 120.f);
    // The last tap goes through the hole to the hearts themselves, so the window for buying them
    // opens.
    Tap("focusCircle1");
    EXPECT_TRUE(RunUntil([] { return Shows("UIBuyHeart"); }));

    // Both the flag and the gems must have been written, or the lesson would return or the gift be
    // lost.
    Restart();
    EXPECT_FALSE(lessonIsDue());
    EXPECT_EQ(Gems(), gems + 5);
}

TEST_F(GuidedTutorial, TheLostHeartLessonClosedWhileItSpeaksDoesNotComeBack) {
    UseShippedTable();
    Unlock(1);
    GameplayManager::CurrentRestaurant = 1;
    DataManager::SetRestaurantLevels(1, 4);
    HeartController::SetNumHeart(4);
    TutorialMapManager::CheckInitTutorialCondition(true);
    const int gems = Gems();
    EnterMap();
    RunFor(1.5f);
    ASSERT_EQ(Current(), "tut_lose_heart") << "the map shows it on arrival";
    // Stops the game before any tap, at the moment when the lesson is marked as done but its gift
    // is not yet paid.
    Restart();
    EXPECT_FALSE(Guide().CheckHasTutorialByLevel(LocationTutorial::Map));
    EXPECT_EQ(Gems(), gems) << "its gift, never tapped, is not paid";
}

TEST_F(GuidedTutorial, AfterALossTheUpgradeReminderPointsAtTheLoseScreensUpgradeButtonAndStays) {
    UseShippedTable();
    Unlock(1);
    DataManager::SetRestaurantLevels(1, 7);  // Upgrades are open.
    // The lose screen is opened without a level having been played, so the level and tier it
    // speaks of are set by hand.
    GameplayManager::CurrentLevel = 8;
    GameplayManager::CurrentClass = 1;
    const auto lose = PopupManager::Open<UIGameLose>(UIConstants::UIGameLose);
    Settle();
    for (const char* key : {"upgr_reminder", "upgr_reminder_ingr"}) {
        SCOPED_TRACE(key);
        Guide().SetDataAndActiveTut(Guide().GetTutDataByKey(key));
        RunFor(6);  // Longer than a step whose target is missing lasts.
        ASSERT_EQ(Current(), key);
        EXPECT_LT(Distance(ScreenCenter(Find("focusCircle1")), ScreenCenter(lose->btnUpgrade->node())), 12.f);
        // Takes the overlay away so that the second reminder starts on the bare lose screen.
        Guide().HideTut();
    }
}

// The reminder that a loss shows ends after two seconds with its screen; a screen gone sooner ends nobody else's.
TEST_F(GuidedTutorial, TheLoseScreensReminderEndsWithItAndLeavesTheNextTutorialAlone) {
    UseShippedTable();
    DataManager::SetRestaurantLevels(1, 5);
    DataManager::GetDataRes(1)->SetCoins(100000);
    // Past the losses that point at the upgrade button instead, with the gems for every upgrade, so no offer either.
    DataManager::GetDataRes(1)->SetNumLoseData("5_1", 5);
    DataManager::GetDataCurrency()->SetGems(100000);
    GameplayManager::CurrentLevel = 5;
    GameplayManager::CurrentClass = 1;
    // Opens the screen and waits until its reminder is up. An ASSERT that fails in here leaves the
    // lambda only, not the test.
    const auto open = [] {
        PopupManager::Open<UIGameLose>(UIConstants::UIGameLose);
        RunFor(0.5f);
        ASSERT_EQ(Current(), "upgr_reminder");
    };
    open();
    // With the half second inside open this makes 2.5 s, past the two that the reminder lasts.
    RunFor(2);
    EXPECT_FALSE(OverlayShows()) << "the reminder outlives its two seconds";

    open();
    // The screen goes about half a second after it opened, while its delayed ending is still to
    // come.
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIGameLose);
    RunFrames(2);
    Guide().SetDataAndActiveTut(Guide().GetTutDataByKey("upgr_reminder_ingr"));
    // Runs beyond the moment at which the first reminder would have ended, so an ending that did
    // not look whose tutorial is current would strike this one.
    RunFor(2);
    EXPECT_EQ(Current(), "upgr_reminder_ingr");
    EXPECT_TRUE(OverlayShows()) << "the lose screen's delayed call ended another tutorial";
}

// Offline, or when the team fetch never answered, the teams lesson gives way to its stand-in, which says so in its
// own words whatever the cause.
TEST_F(GuidedTutorial, TheTeamsLessonGivesWayToItsStandInWhenTheTeamsCannotBeShown) {
    UseShippedTable();
    Unlock(4);
    GameplayManager::CurrentRestaurant = 4;
    DataManager::SetRestaurantLevels(4, 10);
    // For the round with the network on: the teams must then fail for want of an answer, not for
    // want of a connection.
    Settings::Set("server_url", "http://127.0.0.1:9");
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        Network::SetEnabled(online);
        ASSERT_TRUE(Guide().CheckHasTutorialByLevel(LocationTutorial::Map, -1, -1));
        ASSERT_EQ(Current(), "social2");
        EXPECT_EQ(Guide()._currentTut->list_step.front()->key_multi, "TutorialMap/social_unreachable");
    }
}

TEST_F(GuidedTutorial, TheGemsBackEqualTheThreePackPriceThatTheBubbleNames) {
    UseShippedTable();
    const int price = GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(BOOST_TYPE::COMBO)->costX3;
    // An unknown name still gets an entry, with empty text, while an empty list of names gives no
    // parameters at all, as checked below.
    const auto params = TutorialMapManager::GetTextParams({"COMBO_BOOST_PRICE", "SOMETHING_ELSE"});
    ASSERT_TRUE(params);
    EXPECT_EQ(params->at("COMBO_BOOST_PRICE").text, std::to_string(price));
    EXPECT_EQ(params->at("SOMETHING_ELSE").text, "");
    EXPECT_FALSE(TutorialMapManager::GetTextParams({}));

    EnterMap();
    const int before = Gems();
    // Adds the gems at once. The reward call after it only plays the flight, and 3.5 s leave it
    // time to land and show that it adds nothing.
    TutorialMapManager::PayBackForBuyBoost(BOOST_TYPE::COMBO, price);
    EXPECT_EQ(Gems(), before + price);
    TutorialMapManager::RewardForBuyBoost(BOOST_TYPE::COMBO);
    RunFor(3.5f);
    EXPECT_EQ(Gems(), before + price) << "the flight does not grant them again";
}

// The shop's first booster lesson, at the step that points at the teflon's row.
class TeflonLesson : public GuidedTutorial {
protected:
    // Brings the lesson to its second step and returns the teflon's row in the open shop, or null
    // when the lesson, the shop or the row does not come up, which the callers must check.
    Ref<BoosterItem> OpenAtTheRow(int gems) {
        UseShippedTable();
        DataManager::GetDataCurrency()->SetGems(gems);
        for (const auto& shipped : TutorialMapManager::ListTutorial) {
            // All other shipped tutorials count as done, so none can step in on the map or in the
            // shop.
            if (shipped->key_tut != TutorialMapManager::TEFLON_TUT_BUY_KEY) Flags().SetInt(shipped->key_tut, 1);
        }
        // The loop above has marked this one as done too. It is cleared again because a player who
        // knows the teflon is not taught to buy it.
        Flags().SetInt("no_burn", 0);
        Flags().SetInt(TutorialMapManager::TEFLON_CACHE_KEY, 1);
        DataManager::SetRestaurantLevels(1, 20);
        EnterMap();
        RunFor(1);
        // Calls the chain's link directly with nothing to follow it, so the lesson starts wherever
        // the map's own chain has got to.
        Guide().CheckTutBuyBoostTeflon({})();
        if (Current() != TutorialMapManager::TEFLON_TUT_BUY_KEY) return nullptr;
        Guide()._currentTut->current_step = 1;  // The map's chain may have shown the first step already.
        // What the tap on the shop's button does: the step's action, then the next step.
        Guide().GetActionFocus("show_shop")();
        Guide().ActiveTutorial();
        if (!RunUntil([] { return StoreController::Instance() != nullptr; })) return nullptr;
        RunFor(2);
        // Looks the row up by its booster, so the order of the shop's rows does not matter.
        for (const Ref<BoosterItem>& item : StoreController::Instance()->boosterController->listItem) {
            if (item->BoostType() == BOOST_TYPE::TEFLON) return item;
        }
        return nullptr;
    }

    // The price of a pack of three, which is also the number of boosters that the lesson gives.
    static int Price() {
        return GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(BOOST_TYPE::TEFLON)->costX3;
    }
};

// With gems enough for the purchase, and with fewer: the shop's row reads free while the lesson runs, and the lesson
// leaves its boosters and the gems as they were, in the frame of the tap.
class BoosterLesson : public TeflonLesson, public ::testing::WithParamInterface<bool> {};

TEST_P(BoosterLesson, OffersItsRowFreeAndGivesTheBoostersInTheFrameOfTheTap) {
    // Seven gems more than the price, or only seven. The odd remainder makes a charge or a gift
    // show up in the total.
    const int gems = GetParam() ? Price() + 7 : 7;
    const int held = DataManager::GetDataCurrency()->GetBooster(BOOST_TYPE::TEFLON);
    const Ref<BoosterItem> row = OpenAtTheRow(gems);
    ASSERT_TRUE(row);
    ASSERT_EQ(Guide()._currentTut->current_step, 2) << "the lesson is not at the row";
    EXPECT_EQ(row->txtPrice->GetText(), "Free");
    // The lesson gives its row away, so its words may not take a price as a parameter.
    EXPECT_TRUE(Guide()._currentTut->list_step.at(1)->content_params.empty()) << "the bubble names a price";
    // Calls the step's action itself and runs no frame before the checks, so they see only what
    // the action does at once.
    Guide().GetActionFocus("buy_boost_teflon")();
    // Given and done before anything else shows: a kill now loses nothing.
    EXPECT_EQ(DataManager::GetDataCurrency()->GetBooster(BOOST_TYPE::TEFLON), held + 3);
    EXPECT_EQ(Flags().GetInt(TutorialMapManager::TEFLON_TUT_BUY_KEY), 1);
    EXPECT_EQ(Gems(), gems);
    RunFrames(2);
    EXPECT_EQ(row->txtPrice->GetText(), std::to_string(Price())) << "the row stays free after the lesson";
    // Time for any flight or delayed payment to end; the total must still be the one at the start.
    RunFor(4);
    EXPECT_EQ(Gems(), gems);
}

INSTANTIATE_TEST_SUITE_P(Gems, BoosterLesson, ::testing::Bool());

// The combo's shop lesson names a price and presses the row's buy. A player who pays it has the gems back in the frame
// of the purchase; the shop refuses one who cannot, as the row's buy does, and nothing comes back for nothing, nor is
// said to.
class PricedBoosterLesson : public GuidedTutorial, public ::testing::WithParamInterface<bool> {};

TEST_P(PricedBoosterLesson, PaysBackInTheFrameOfThePurchaseOnlyWhatThePurchaseTook) {
    const bool pays = GetParam();
    const int price = TutorialMapManager::BoosterRow(BOOST_TYPE::COMBO)->costX3;
    // One gem short is the closest that a player can come and still be refused.
    const int gems = pays ? price + 7 : price - 1;
    const int held = DataManager::GetDataCurrency()->GetBooster(BOOST_TYPE::COMBO);
    UseShippedTable();
    DataManager::GetDataCurrency()->SetGems(gems);
    // Leaves the combo's lesson as the only one that the map can start.
    for (const auto& shipped : TutorialMapManager::ListTutorial) {
        if (shipped->key_tut != TutorialMapManager::COMBO_TUT_BUY_KEY) Flags().SetInt(shipped->key_tut, 1);
    }
    Flags().SetInt(TutorialMapManager::COMBO_CACHE_KEY, 1);
    Unlock(4);
    GameplayManager::CurrentRestaurant = 4;
    DataManager::SetRestaurantLevels(4, 20);
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return Current() == TutorialMapManager::COMBO_TUT_BUY_KEY && OverlayShows(); }, 5));
    RunFor(1);
    // The first tap goes through to the shop's button, and the next step waits at the combo's row.
    TapFocus();
    ASSERT_TRUE(RunUntil([] { return StoreController::Instance() != nullptr; }));
    RunFor(2);
    EXPECT_EQ(TextOf("content"), Format("Buy three Easy Combo boosters for {} gems.", price));

    TapFocus();
    // Done, bought and paid back, or refused, before anything else shows: a kill now loses nothing.
    EXPECT_EQ(DataManager::GetDataCurrency()->GetBooster(BOOST_TYPE::COMBO), pays ? held + 3 : held);
    // The same total in both cases: the paying player spent the price and got it back, the other
    // spent nothing. That is why the boosters held and paidBackGems are checked as well.
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Flags().GetInt(TutorialMapManager::COMBO_TUT_BUY_KEY), 1);
    // Without a value when nothing was paid back, which counts as 0 here.
    EXPECT_EQ(TutorialMapManager::paidBackGems.value_or(0), pays ? price : 0);
    RunFor(1);
    EXPECT_EQ(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialOfferV2), !pays)
        << "the row's quick gem offer opens for a player short of gems";
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        Shot(Format("{}/combo_lesson_{}.png", folder, pays ? "paid" : "refused"));
    }
    // Nothing came back to one who was refused, and the mascot does not say that it did.
    EXPECT_EQ(TextOf("content"), pays ? "This first one is on me: here are your gems back!"
                                      : "Bundles hold many boosters at a lower price.");

    Tap("btnBackground");
    RunFor(0.3f);
    EXPECT_EQ(Shows("OneItemReward"), pays) << "gems fly only when they came back";
    RunFor(3.5f);
    // Looked at again after the flight: the gems were back with the purchase, so its landing may
    // not add them twice.
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(DataManager::GetDataCurrency()->GetBooster(BOOST_TYPE::COMBO), pays ? held + 3 : held);
}

INSTANTIATE_TEST_SUITE_P(Gems, PricedBoosterLesson, ::testing::Bool());

// French is the longer language, and 4:3 the narrower screen: the row's pack size keeps clear of its picture, its
// badge and the price button that the lesson rings.
TEST_F(TeflonLesson, TheRowReadsCleanlyInFrenchOnA4By3Screen) {
    Terms::SetLanguage("French");
    Screen::SetSize(1024, 768);
    // Fits the canvases to the new size before the map and the shop are opened.
    Canvas::FitAll();
    const Ref<BoosterItem> row = OpenAtTheRow(7);
    ASSERT_TRUE(row);
    RunFor(1);
    if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/teflon_lesson_4x3_fr.png", folder));
    EXPECT_EQ(row->txtPrice->GetText(), "Gratuit");
    // An empty list means that the layout check found nothing wrong; a failure prints the problems
    // themselves.
    EXPECT_EQ(LayoutProblems(row->node()), std::vector<std::string>());
    // Taken in screen space, where nodes from different parents can be compared.
    const Rect pack = Camera::ScreenRect(row->txtReward->node());
    for (const Node* other : {&row->imgIcon->node(), &row->imgQuantity->node(), &row->btnBuy->node()}) {
        EXPECT_TRUE(Camera::ScreenRect(*other).Intersection(pack).IsEmpty()) << other->Name();
    }
}

TEST_F(GuidedTutorial, AFocusFindsItsMarkerAndMovesWithItAfterItsDelay) {
    EnterMap();
    auto tutorial = Tutorial("marker", 1, 0, LocationTutorial::Map, -1, 2);
    tutorial->list_step[0]->obj_focus = "map_btn_next_level";
    tutorial->list_step[0]->w_focus = 100;
    tutorial->list_step[0]->h_focus = 60;
    // The overlay waits half a second before it places the hole, so the position is read only
    // after 0.7 s.
    tutorial->list_step[0]->delay_focus = 0.5f;
    // The second step names no object, so its written coordinates are what counts.
    tutorial->list_step[1]->focus_pos_x1 = 1.5f;
    tutorial->list_step[1]->focus_pos_y1 = -2;
    const Vec2 button = Find("btnNextLevel").Position();
    // With the cursor at 0 the first step is asked, and it answers with the place of the button it
    // names.
    EXPECT_LT(Distance(TutorialMapManager::GetPosCircle(*tutorial), button), 0.3f);
    Guide().SetDataAndActiveTut(tutorial);
    RunFor(0.7f);
    EXPECT_LT(Distance(Find("focusCircle1").Position(), button), 0.3f);
    tutorial->current_step = 1;
    EXPECT_EQ(TutorialMapManager::GetPosCircle(*tutorial), Vec2(1.5f, -2));
}

TEST_F(GuidedTutorial, AHoleFollowsItsTargetInAndAStepWhoseTargetNeverComesEndsItself) {
    // The shipped step that only its hole can end, on a map that starts no tutorial by itself.
    std::shared_ptr<TutorialModel> tutorial;
    // Taken from the table and not from the manager's list, so the map has nothing to start on its
    // own.
    for (const auto& shipped : GameConfigManager::Instance()->tableTutorialMap->datas) {
        if (shipped->key_tut == "tut_level2") tutorial = shipped;
    }
    ASSERT_TRUE(tutorial);
    EnterMap();
    // Measured while the panel is in its place, because the ring has to end up here once the panel
    // is back.
    const Vec2 button = Find("btnNextLevel").Position();
    // The step is put up while a window has sent the level panel off the screen.
    Hud()->HideCanvas();
    RunFor(0.6f);
    Guide().SetDataAndActiveTut(tutorial);
    // The step is already up when the panel starts to return, so the hole has to follow a moving
    // target.
    RunFor(0.2f);
    Hud()->ShowCanvas({});
    RunFor(1.5f);
    EXPECT_LT(Distance(Find("focusCircle1").Position(), button), 0.3f);
    TapFocus();
    EXPECT_TRUE(RunUntil([] { return Shows("UILevelGoal"); }));
    // Clears what the first half left, the overlay and the flag, so that the second half starts
    // from an unfinished lesson.
    Guide().HideTut();
    Flags().SetInt("tut_level2", 0);

    // This time the panel stays away: the player may not be left under a cover without a hole.
    EnterMap();
    Hud()->HideCanvas();
    RunFor(0.6f);
    Guide().SetDataAndActiveTut(tutorial);
    RunFor(2);
    EXPECT_TRUE(OverlayShows()) << "it waits a while for the target";
    // Five seconds in all without the target: still waiting after two, given up by now.
    RunFor(3);
    EXPECT_FALSE(OverlayShows());
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(tutorial->current_step, 0) << "it starts over when chosen again";
    // Giving up is not finishing: the flag stays unset, so the player can still get the lesson
    // later.
    EXPECT_EQ(Flags().GetInt("tut_level2"), 0);
}

TEST_F(GuidedTutorial, AfterLevelThreeANewPlayerIsWalkedToTheUpgradeButtonThatOnlyThisTutorialUncovers) {
    UseShippedTable();
    for (const auto& shipped : TutorialMapManager::ListTutorial) {
        if (shipped->key_tut != "tut_upgrade") Flags().SetInt(shipped->key_tut, 1);
    }
    // Three levels won in the first restaurant is the point at which this lesson falls due.
    DataManager::SetRestaurantLevels(1, 3);
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return OverlayShows(); }));
    ASSERT_EQ(Current(), "tut_upgrade");
    RunFor(1);
    Tap("btnBackground");
    RunFor(6);  // Longer than a step whose target is missing lasts.
    ASSERT_EQ(Current(), "tut_upgrade");
    EXPECT_TRUE(Hud()->btnUpgrade->IsActiveSelf());
    // The button must be uncovered, and the ring must also have found it; an uncovered button
    // alone would not lead the player there.
    EXPECT_LT(Distance(ScreenCenter(Find("focusCircle1")), ScreenCenter(Hud()->btnUpgrade->node())), 24.f);
    TapFocus();
    EXPECT_TRUE(RunUntil([] { return PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIUpgrade) != nullptr; }));
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(Flags().GetInt("tut_upgrade"), 1);
    // The button stays after the lesson has ended, so the upgrades remain within reach.
    EXPECT_TRUE(Hud()->btnUpgrade->IsActiveSelf());
}

// The juice machine's lesson is done once its one step is passed: a player who leaves the upgrades without upgrading
// does not meet it again.
TEST_F(GuidedTutorial, TheJuiceMachinesLessonIsDoneWhenItsStepIsPassed) {
    UseShippedTable();
    for (const auto& shipped : TutorialMapManager::ListTutorial) {
        if (shipped->key_tut != "upgr_reminder_machine") Flags().SetInt(shipped->key_tut, 1);
    }
    DataManager::SetRestaurantLevels(1, 12);
    // Coins enough to upgrade, so leaving without an upgrade is the player's choice and not a lack
    // of money.
    DataManager::GetDataRes(1)->SetCoins(100000);
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return OverlayShows(); }));
    ASSERT_EQ(Current(), "upgr_reminder_machine");
    RunFor(1);
    TapFocus();
    ASSERT_TRUE(RunUntil([] { return UIUpgrade::Instance() != nullptr; }));
    RunFor(1);
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(Flags().GetInt("upgr_reminder_machine"), 1);
    // Guards the case itself: had the tap bought the upgrade, the lesson's absence below would
    // prove nothing.
    ASSERT_FALSE(UpgradeUtils::IsUpgradedThisItem(1, kDrinkMachine));

    // The upgrade screen is closed first, so that the check at the end sees only what the new
    // start opens.
    PopupManager::Instance()->ClearAllPopWindows();
    Restart();
    EnterMap();
    RunFor(3);
    EXPECT_NE(Current(), "upgr_reminder_machine");
    EXPECT_EQ(UIUpgrade::Instance(), nullptr);
}

TEST_F(GuidedTutorial, APlayerWhoBoughtAnUpgradeBeforeTheLessonIsStillWalkedToTheUpgrades) {
    UseShippedTable();
    for (const auto& shipped : TutorialMapManager::ListTutorial) {
        if (shipped->key_tut != "tut_upgrade") Flags().SetInt(shipped->key_tut, 1);
    }
    // Cleared after the loop has set it, so that the purchase below could be caught setting it.
    Flags().SetInt("upgr_reminder_machine", 0);
    DataManager::SetRestaurantLevels(1, 3);
    DataManager::GetDataRes(1)->SetCoins(100000);
    UIUtils::OpenUpgrade(1, {}, UpgradeTab::Invalid, false, {}, POPUP_SHOW_TYPE::CLICK_OPEN, 3, 1);
    RunFor(1);
    // The purchase takes two calls, first choosing the item in the list and then confirming it.
    UIUpgrade::Instance()->ScrollToItemAndUpgrade(kPlate);
    RunFor(0.5f);
    UIUpgrade::Instance()->UpgradeConfirmItem(kPlate);
    ASSERT_TRUE(UpgradeUtils::IsUpgradedThisItem(1, kPlate));
    EXPECT_EQ(Flags().GetInt("tut_upgrade"), 0) << "a purchase is no end of the lesson";
    EXPECT_EQ(Flags().GetInt("upgr_reminder_machine"), 0) << "another item's upgrade ends no machine lesson";
    PopupManager::Instance()->ClearAllPopWindows();
    EnterMap();
    ASSERT_TRUE(RunUntil([] { return OverlayShows(); }));
    // The lesson comes on the next visit to the map although the player already knows the upgrade
    // screen.
    EXPECT_EQ(Current(), "tut_upgrade");
}

}  // namespace

// The rate lesson's reward and the rate window's are one reward: whichever pays first, the other pays nothing.
TEST_F(GuidedTutorial, TheRateLessonPaysItsRewardOnce) {
    EnterMap();
    RunFor(1);
    const int gems = Gems();
    // Returns the action that belongs to the bubble, which is then run directly without showing
    // the lesson.
    Guide().GetActionBubble("add_coin_rate")();
    RunFor(3);
    ASSERT_EQ(Gems(), gems + 5);
    // This flag is what the second payment is refused by, so it must be set along with the first.
    EXPECT_EQ(Flags().GetInt("tut_rate"), 1);
    Guide().GetActionBubble("add_coin_rate")();
    RunFor(3);
    EXPECT_EQ(Gems(), gems + 5) << "paid twice";
}

// One run of the layout tests: a screen size and the language of the words to be fitted into it.
struct GoalShape {
    int width, height;
    const char* language;
};

// GoogleTest finds this by the type's namespace and uses it to name the shape in a failure;
// without it the raw bytes would be printed.
void PrintTo(const GoalShape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height << " in " << shape.language;
}

// Runs each layout test once for each shape and gathers what must stay visible, so that the bubble
// can be held against all of it.
class BoosterLessonShapes : public GuidedTutorial, public ::testing::WithParamInterface<GoalShape> {
protected:
    // What the goal's window and the top bar show: the title, the stars, the buttons, every word and picture, and the
    // top bar's strips.
    static std::vector<std::pair<std::string, Rect>> KeptInSight(const char* window = "UILevelGoal") {
        std::vector<std::pair<std::string, Rect>> kept;
        if (Shows("normalRoot")) kept.push_back({"title", Find("normalRoot").WorldRect()});
        for (const char* star : {"star1", "star2", "star3"}) {
            if (Shows(star)) kept.push_back({star, Find(star).WorldRect()});
        }
        Node& goal = Find(window);
        for (const Ref<Button>& button : goal.GetComponentsInChildren<Button>()) {
            const Node& node = button->node();
            // A button wider than half the view would leave the bubble no free place, so it is not
            // counted.
            if (node.WorldRect().Width() > Camera::WorldSize().x / 2) continue;
            kept.push_back({node.Path(), node.WorldRect()});
        }
        for (const Ref<Text>& words : goal.GetComponentsInChildren<Text>()) {
            if (!words->node().IsActiveInTree() || words->GetText().empty()) continue;
            // Uses the bounds of the written words and not of the node, so the empty margin of a
            // wide text box may be covered.
            kept.push_back({words->node().Path(), words->node().WorldTransform().Bounds(words->TextBounds())});
        }
        for (const Ref<Image>& image : goal.GetComponentsInChildren<Image>()) {
            const std::string& sprite = image->sprite.FullName();
            // An image without a sprite, or with one from the kit/ or fx/ folders, does not count
            // as a picture and may be covered.
            if (sprite.empty() || sprite.starts_with("kit/") || sprite.starts_with("fx/")) continue;
            kept.push_back({image->node().Path(), image->node().WorldRect()});
        }
        for (const char* strip : {"coinBar", "btnAddGem", "heartPill", "iconGem", "btnSetting"}) {
            if (Shows(strip)) kept.push_back({strip, Find(strip).WorldRect()});
        }
        return kept;
    }

    // Holds the bubble's visible parts against each kept rectangle and checks that its words stay
    // readable. Font size and overlap are tested together because shrinking the bubble is one way
    // to avoid an overlap.
    static void ExpectBubbleClear(const std::vector<std::pair<std::string, Rect>>& kept, const std::string& when) {
        Node& bubble = Find("Tutorial Bubble");
        const Ref<Node> content = bubble.Child(0)->Find("content");
        // A failure here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(content);
        // The scale between the bubble's parent and the words is counted in, so shrinking the
        // whole bubble cannot hide small print: a fitted size of 40 at a scale of 0.6 comes to 24
        // and fails the limit of 26.
        const float font =
            content->GetComponent<Text>()->FittedFontSize() * content->WorldScale().x / bubble.Parent()->WorldScale().x;
        EXPECT_GE(font, 26) << "the lesson's words shrink too small to read " << when;
        for (const char* drawn : {"Background", "mcGo", "mcRightGo", "btnOke"}) {
            // The mascot can stand on either side and the button may be absent, so only the parts
            // on screen are tested.
            if (!Shows(drawn)) continue;
            for (const auto& [name, rect] : kept) {
                EXPECT_TRUE(Find(drawn).WorldRect().Intersection(rect).IsEmpty())
                    << drawn << " covers " << name << " " << when;
            }
        }
    }
};

// The combo's lesson speaks beside the goal's window, not over its title, stars, buttons, words or pictures, nor over
// the top bar, at every shape, from its first frame to its next bubble: where no place
// at full size is free, a smaller bubble stands beside the window's frame.
TEST_P(BoosterLessonShapes, TheComboLessonLeavesTheGoalsWindowAndTheTopBarInSight) {
    const GoalShape& shape = GetParam();
    // Size, canvases and language are set before anything is opened, so the windows are laid out
    // for the shape from the start.
    Screen::SetSize(shape.width, shape.height);
    Canvas::FitAll();
    Terms::SetLanguage(shape.language);
    UseShippedTable();
    Unlock(4);
    GameplayManager::CurrentRestaurant = 4;
    // Six levels won make 7 the next level, the one clicked below.
    DataManager::SetRestaurantLevels(4, 6);
    Flags().SetInt("combo", 0);
    EnterMap();
    PopupManager::Instance()->ClearAllPopWindows();
    WorldMapUIController::Instance()->OnClickBtnLevel(4, 7, 1);
    ASSERT_TRUE(RunUntil([] { return Current() == "combo" && OverlayShows(); }, 5));
    // The waits add up, so the bubble is looked at 0.3, 1.5 and 4.5 s after the overlay came.
    for (const float at : {0.3f, 1.2f, 3.0f}) {
        RunFor(at);
        ExpectBubbleClear(KeptInSight(), Format("after {} s", at));
    }
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        Shot(Format("{}/combo_lesson_{}x{}_{}.png", folder, shape.width, shape.height, shape.language));
    }
    // Choosing the booster through the hole moves the lesson to its next bubble, which has to find
    // a free place of its own.
    TapFocus();
    RunFor(1.5f);
    ASSERT_TRUE(Shows("txtChooseBoost"));
    ExpectBubbleClear(KeptInSight(), "at its next bubble");
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        Shot(Format("{}/combo_lesson_play_{}x{}_{}.png", folder, shape.width, shape.height, shape.language));
    }
}

// In the deli's 11-1 the goal's window also has its Upgrade button with its badge, and the win streak's sign drops in
// beside it and shows its hint for 1.5 s while the lesson speaks: the bubble keeps off the hint's words too, from the
// sign's drop to the hint's end, and comes back to its place when the hint is gone.
TEST_P(BoosterLessonShapes, TheComboLessonLeavesTheStreaksHintInSight) {
    const GoalShape& shape = GetParam();
    Screen::SetSize(shape.width, shape.height);
    Canvas::FitAll();
    Terms::SetLanguage(shape.language);
    UseShippedTable();
    GameConfigManager::Instance()->tableGlobal->enableWinningStreak = 1;
    // Counted twice, before the window opens, so that there is a streak whose sign and hint can
    // appear.
    WinningStreakManager::CountWinning();
    WinningStreakManager::CountWinning();
    DataManager::SetRestaurantLevels(1, 40);
    Unlock(4);
    GameplayManager::CurrentRestaurant = 4;
    DataManager::SetRestaurantLevels(4, 10);
    // The other lessons are marked as done, since any of them could come up at this later level
    // instead of the combo's.
    for (const auto& shipped : TutorialMapManager::ListTutorial) {
        if (shipped->key_tut != "combo") Flags().SetInt(shipped->key_tut, 1);
    }
    Flags().SetInt("combo", 0);
    EnterMap();
    PopupManager::Instance()->ClearAllPopWindows();
    WorldMapUIController::Instance()->OnClickBtnLevel(4, 11, 1);
    ASSERT_TRUE(RunUntil([] { return Current() == "combo" && OverlayShows(); }, 5)) << Current();
    ASSERT_TRUE(Shows("btnUpgrade"));
    bool hinted = false;
    // Thirty looks, a tenth of a second apart, cover 3 s: long enough for the sign's drop, its
    // hint of 1.5 s and the time after it.
    for (int tenth = 1; tenth <= 30; ++tenth) {
        RunFor(0.1f);
        if (Shows("bubbleInfor") && !hinted) {
            // Remembered for the check after the loop and to take the picture only once, at the
            // hint's first appearance.
            hinted = true;
            if (const char* folder = std::getenv("VELMORA_SHOTS")) {
                Shot(Format("{}/combo_lesson_hint_{}x{}_{}.png", folder, shape.width, shape.height, shape.language));
            }
        }
        // The first two tenths are left out, so the looks begin at 0.3 s, as in the test above.
        if (tenth >= 3) ExpectBubbleClear(KeptInSight(), Format("after {} s", tenth / 10.f));
    }
    EXPECT_TRUE(hinted) << "the streak's hint never showed";
    // The hint must have gone within the 3 s, so the last looks have tested the bubble without it
    // as well.
    EXPECT_FALSE(Shows("bubbleInfor"));
}

// The daily bonus's first lesson points at its Claim beside the days and the pack, and covers none of their words, such
// as the pack's "Up to 600 gems", nor their pictures.
TEST_P(BoosterLessonShapes, TheDailyBonusLessonLeavesTheDaysAndThePackInSight) {
    const GoalShape& shape = GetParam();
    Screen::SetSize(shape.width, shape.height);
    Canvas::FitAll();
    Terms::SetLanguage(shape.language);
    UseShippedTable();
    Flags().SetInt("daily_bonus", 0);
    EnterMap();
    PopupManager::Instance()->ClearAllPopWindows();
    // Opens the window directly; the lesson starts from its opening, not from the map.
    PopupManager::Open(UIConstants::UIDailyBonus);
    ASSERT_TRUE(RunUntil([] { return Current() == "daily_bonus" && OverlayShows(); }, 5));
    RunFor(1.5f);
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        Shot(Format("{}/daily_bonus_lesson_{}x{}_{}.png", folder, shape.width, shape.height, shape.language));
    }
    // Searches the bonus window instead of the goal's. The title and stars of the goal's window
    // drop out by themselves because they are not showing.
    ExpectBubbleClear(KeptInSight("UIDailyBonus"), "");
}

// Three screen shapes, each in both languages, make six runs of every test in the suite.
INSTANTIATE_TEST_SUITE_P(Shapes, BoosterLessonShapes,
                         ::testing::Values(GoalShape{1280, 720, "English"}, GoalShape{1280, 720, "French"},
                                           GoalShape{1024, 768, "English"}, GoalShape{1024, 768, "French"},
                                           GoalShape{2560, 1080, "English"}, GoalShape{2560, 1080, "French"}),
                         [](const auto& info) {
                             // Gives each run a readable name such as 1280x720_English. GoogleTest
                             // wants such names unique and made of letters, digits and
                             // underscores.
                             return Format("{}x{}_{}", info.param.width, info.param.height, info.param.language);
                         });
