/*
 * Opens the tour's real windows through the popup manager, taps their nodes and checks what the
 * player would see and what is stored. A typical path leads from the restaurant list through a
 * level button to the goal window and into the level, with the chosen restaurant, tier and level
 * passed along in the manager's static members. Other tests cover buying and refilling lives,
 * paying reward steps, the map button and the introduction. TourWindow marks the introduction as
 * done beforehand, while TourIntroduction leaves it due. Windows open and move over time, so
 * checks come after Settle or RunFor.
 */
#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_restaurant.h"
#include "events/help/help_event_infor.h"
#include "foundation/time/date_time_utils.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/get_world_pos.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "world_tour/lives/ui_buy_heart_world_tour.h"
#include "world_tour/lives/ui_world_tour_heart.h"
#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/screens/ui_level_goal_world_tour.h"
#include "world_tour/screens/ui_world_tour.h"
#include "world_tour/screens/world_tour_button.h"
#include "world_tour/screens/world_tour_child_item.h"
#include "world_tour/tour_fixture.h"
#include "world_tour/track/ui_world_tour_progress.h"

namespace {

using Lives = WorldTourHeartController;

// Base for tests of the windows in everyday use: the event is there, the introduction is out of
// the way and the rows of restaurant 1 are loaded, which the comparisons with its ordinary level
// need.
class TourWindow : public TourTest {
protected:
    TourWindow() {
        GiveEvent();
        // The map's lesson and the introduction's own mark are both set; with the lesson open the
        // introduction would still be due and block touches.
        DataManager::GetDataModel().tutorial->SetInt("world_tour", 1);
        WorldTourManager::SetShowTutIntro();
        DataManager::SetRestaurantLevels(1, 20);
        Gameplay::GameplayDataManager::Instance()->CheckAndLoad(1);
    }

    // Opens the tour and gives its entries time to come in. The result is null if the window did
    // not open, so callers assert it where that matters.
    static Ref<UIWorldTour> OpenTour() {
        PopupManager::Open(UIConstants::UIWorldTour);
        Settle();
        RunFor(1.5f);
        return UIWorldTour::Instance();
    }
    // Finds a restaurant among the entries on show, so one scrolled out of view gives null. Items
    // without an entry component or without data, such as the spacer, are passed over.
    static Ref<WorldTourChildItem> Entry(const Ref<UIWorldTour>& window, int restId) {
        for (const Ref<ListItem>& item : window->scrollRect->ShownItems()) {
            const auto entry = item->GetComponent<WorldTourChildItem>();
            if (entry && entry->data && entry->data->rest_id == restId) return entry;
        }
        return nullptr;
    }
    static int Gems() { return DataManager::GetDataCurrency()->Gems(); }
};

TEST_F(TourWindow, ListsItsRestaurantsOpenOrLockedAndALevelOpensItsGoalWithACopyOfTheRow) {
    const Ref<UIWorldTour> window = OpenTour();
    ASSERT_TRUE(window);
    const Ref<WorldTourChildItem> cafe = Entry(window, 1);
    const Ref<WorldTourChildItem> deli = Entry(window, 4);
    ASSERT_TRUE(cafe && deli);
    EXPECT_TRUE(cafe->IsUnlockedLook());
    EXPECT_FALSE(deli->IsUnlockedLook());
    // No stars yet out of the four this restaurant asks for.
    EXPECT_EQ(deli->txtRequireStar->GetText(), "0/4");
    // Tour level 2 waits for level 1.
    EXPECT_TRUE(cafe->levelItems[1]->IsLocked());

    Tap(cafe->levelItems[0]->btnLevel->node());
    Settle();
    ASSERT_TRUE(UILevelGoalWorldTour::Instance());
    // The tap records its choice in the manager, which is how the goal window and the level learn
    // what was picked.
    EXPECT_EQ(WorldTourManager::currentRest, 1);
    EXPECT_EQ(WorldTourManager::currentTier, 1);
    EXPECT_EQ(WorldTourManager::lastRestPlayed, 1);
    EXPECT_EQ(window->currentSelectedLevelId, 1);
    // Without a level file the row is the level's own; the file's values land only in the tour's copy.
    WorldTourManager::worldTourFileData = WorldTourFileData{
        .file_version = 1,
        .data = {
            {.isFinish = -1, .timeLevel = -1, .winScore = 15, .timeCusWait = -1, .rest_id = 1, .level = 1, .tier = 1}}};
    EXPECT_EQ(WorldTourManager::MakeTourRow(1, 1, 1)->winScore, 15);
    EXPECT_EQ(Gameplay::GameplayDataManager::Instance()->GetGameplayData(1, 1, 1)->winScore, 20);
}

TEST_F(TourWindow, PlayBringsTheRecommendedRestaurantToTheListsStartAndPressesItsLevel) {
    const Ref<UIWorldTour> window = OpenTour();
    ASSERT_TRUE(window);
    // The list opens with the spacer before the café at its start.
    EXPECT_NEAR(window->scrollRect->NormalizedPosition().x, 0, 0.01);

    // No stage has been won, so all levels tie and the recommendation is the first level of the
    // first restaurant.
    Tap(window->btnPlay->node());
    Settle();
    // The café itself now stands at the start, a whole entry further on.
    EXPECT_NEAR(window->scrollRect->NormalizedPosition().x, 0.5, 0.01);
    ASSERT_TRUE(UILevelGoalWorldTour::Instance());
    EXPECT_EQ(WorldTourManager::currentRest, 1);
    EXPECT_EQ(window->currentSelectedLevelId, 1);
    // A picture is saved only when the variable names a folder; the goal window is closed first
    // because it covers the list.
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        Tap(UILevelGoalWorldTour::Instance()->btnClose->node());
        Settle();
        Shot(Format("{}/tour_after_play.png", folder));
    }
}

// At rest the list shows whole entries only: the opening, the play button's move and the arrows each settle on one.
TEST_F(TourWindow, TheListComesToRestWithNoEntryCutByItsEdges) {
    const Ref<UIWorldTour> window = OpenTour();
    ASSERT_TRUE(window);
    const Ref<RecycledList> list = window->scrollRect;
    // Checks each entry that is at least partly in view. Half a unit of tolerance absorbs
    // rounding, so an entry ending at 0.3 counts as outside, while one starting at -20 and ending
    // inside is reported as cut.
    const auto expectWhole = [&list](const char* when) {
        int whole = 0;
        for (const Ref<ListItem>& item : list->ShownItems()) {
            const float end = list->ItemEndInView(item->index);
            // The list gives only the end of an entry, so the start is found by taking off its
            // width.
            const float start = end - item->node().Size().x;
            if (end <= 0.5f || start >= list->ViewLength() - 0.5f) continue;
            EXPECT_GE(start, -0.5f) << when << ": entry " << item->index << " is cut by the left edge";
            EXPECT_LE(end, list->ViewLength() + 0.5f)
                << when << ": entry " << item->index << " is cut by the right edge";
            ++whole;
        }
        // Without this count a list showing nothing would pass, since the checks above would never
        // run.
        EXPECT_EQ(whole, 3) << when;
    };
    expectWhole("opened");
    Tap(window->btnNext->node());
    RunFor(1);
    expectWhole("after the next arrow");
    Tap(window->btnPrev->node());
    RunFor(1);
    expectWhole("after the previous arrow");
    Tap(window->btnPlay->node());
    Settle();
    expectWhole("after play");
}

TEST_F(TourWindow, WithoutLivesALevelOffersThemAndGemsBuyThem) {
    Progress().SetTotalHearts(0);
    // The refill timer starts now, so no interval has passed when the window opens and the lives
    // stay at zero.
    Lives::SetTimeHeart();
    const Ref<UIWorldTour> window = OpenTour();
    Tap(Entry(window, 1)->levelItems[0]->btnLevel->node());
    Settle();
    EXPECT_FALSE(UILevelGoalWorldTour::Instance());
    ASSERT_TRUE(Shows("UIBuyHeartWorldTour"));

    DataManager::GetDataCurrency()->SetGems(30);
    Tap("btnBuy");
    EXPECT_EQ(Lives::GetCurrentHeart(), 5);
    // The refill costs 25 of the 30 gems and fills all five lives at once.
    EXPECT_EQ(Gems(), 5);
}

TEST_F(TourWindow, TooFewGemsOfferMoreAndLeaveTheLives) {
    Progress().SetTotalHearts(0);
    // Three gems are below the price, so neither side of the exchange may happen.
    DataManager::GetDataCurrency()->SetGems(3);
    PopupManager::Open(UIConstants::UIBuyHeartWorldTour);
    Settle();
    Tap("btnBuy");
    EXPECT_EQ(Lives::GetCurrentHeart(), 0);
    EXPECT_EQ(Gems(), 3);
}

// The buy window takes the refill timer's start once as it opens; only a spent interval has it read again.
TEST_F(TourWindow, TheBuyWindowReadsTheRefillTimersStartOnce) {
    Progress().SetTotalHearts(0);
    // Without a stored start the window has nothing to count from and shows its idle text.
    Lives::DeleteKeyCountTime();
    auto window = PopupManager::Open<UIBuyHeartWorldTour>(UIConstants::UIBuyHeartWorldTour);
    Settle();
    ASSERT_TRUE(window);
    const std::string idle = window->txtTimer->GetText();
    Lives::SetTimeHeart();
    RunFor(2);
    // The timer has been started behind the open window, and the unchanged text shows that it does
    // not look again.
    EXPECT_EQ(window->txtTimer->GetText(), idle);
    window->OnClickBtnClose();
    Settle();

    window = PopupManager::Open<UIBuyHeartWorldTour>(UIConstants::UIBuyHeartWorldTour);
    Settle();
    ASSERT_TRUE(window);
    const std::string counting = window->txtTimer->GetText();
    EXPECT_NE(counting, idle);
    RunFor(2);
    // Opened anew, the window has found the start, and its text now moves with the time.
    EXPECT_NE(window->txtTimer->GetText(), counting);
}

TEST_F(TourWindow, TheLivesBarRefillsWholeIntervalsAndRestartsTheTimer) {
    const int interval = Lives::RefillInterval();
    Progress().SetTotalHearts(2);
    // Two and a half intervals have passed. Only whole ones count, so two lives are added to the
    // two already there.
    Progress().SetString("time_heart", DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(-2.5 * interval)));
    OpenTour();
    EXPECT_EQ(Lives::GetCurrentHeart(), 4);
    DateTime restarted;
    DateTimeUtils::TryParseExactFormat(Lives::GetTimeHeart(), restarted);
    // The stored start has moved up to about now; had it stayed, the same intervals would be paid
    // again at the next look.
    EXPECT_LT((DateTime::Now() - restarted).TotalSeconds(), 5);
}

TEST_F(TourWindow, TheLivesBarCountsDownASecondSpellOfInfiniteLivesAfterTheFirstEnds) {
    Lives::AddTimeSecondsInfinity(2);
    const Ref<UIWorldTourHeart> bar = OpenTour()->uiWorldTourHeart;
    // The first spell lasted two seconds, so it is over and the bar is back to the ordinary count.
    RunFor(3);
    EXPECT_TRUE(bar->groupHeartNormal->IsActiveSelf());
    // The end of a spell must not stop the bar from watching, or this second grant would stay
    // unseen until the window is reopened.
    Lives::AddTimeSecondsInfinity(100);
    RunFor(1.5f);
    EXPECT_TRUE(bar->groupHeartInfinity->IsActiveSelf());
    const std::string first = bar->txtCountInfinity->GetText();
    RunFor(2);
    // A changed text shows that the countdown runs and that the group is not merely switched on.
    EXPECT_NE(bar->txtCountInfinity->GetText(), first);
}

TEST_F(TourWindow, AWindowClosedWhileItOpensLeavesNothingBehindToFail) {
    PopupManager::Open(UIConstants::UIWorldTour);
    // Two frames leave the window in the middle of opening, with its delayed steps still to come.
    RunFrames(2);
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIWorldTour);
    // Long enough for leftover steps to come due; one that still reached for the destroyed window
    // would fail here.
    RunFor(2);
    EXPECT_FALSE(UIWorldTour::Instance());
}

TEST_F(TourWindow, ARefillIntervalOfNothingRefillsNothing) {
    // An interval of zero gives no meaningful number of whole intervals, so it has to be handled
    // before any division.
    GameConfigManager::Instance()->tableGlobal->world_tour_live_refill_interval = 0;
    Progress().SetTotalHearts(2);
    Lives::SetTimeHeart();
    OpenTour();
    RunFor(3);
    EXPECT_EQ(Lives::GetCurrentHeart(), 2);
}

TEST_F(TourWindow, AWonLevelFliesItsStarAndTheTrackPaysTheReachedStepOnce) {
    // One star short of the step at two stars, so the win below reaches it.
    Progress().SetTotalStars(1);
    WorldTourManager::currentRest = 1;
    WorldTourManager::worldTourLvl = 1;
    WorldTourManager::SetPlayWorldTour();
    WorldTourManager::OnGameWin();
    WorldTourManager::ResetVariables();
    EXPECT_EQ(Progress().TotalStars(), 2);
    DataManager::GetDataCurrency()->SetGems(10);

    const Ref<UIWorldTour> window = OpenTour();
    // Opening the window uses up the flag, so the star does not fly again at the next opening.
    EXPECT_FALSE(WorldTourManager::playAnimCollectStar);
    RunFor(6);
    EXPECT_EQ(Progress().GetInt("claim_idx"), 1);
    // The step pays 5 gems on top of 10. The amount is already in the purse before a gift box is
    // claimed.
    EXPECT_EQ(Gems(), 15);
    // Several boxes may follow one another, so the loop goes on until none is active and presses
    // the claim button whenever it shows.
    while (UIUtils::AnyGiftBoxActive()) {
        RunFor(1);
        if (Shows("btnClaim")) Tap("btnClaim");
    }
    // Claiming in the box is only for show and must not pay a second time.
    EXPECT_EQ(Gems(), 15);
    EXPECT_EQ(UIWorldTourProgress::airPlaneProgressIdx, 1);

    window->OnClickBtnClose();
    RunFor(1);
    // The claimed index is stored, so a new window finds the step done and pays nothing.
    OpenTour();
    RunFor(3);
    EXPECT_EQ(Gems(), 15);
}

TEST_F(TourWindow, ReachedStepsOutOfViewOrEmptyArePaidWithoutTheFlight) {
    // Index 1 is reached but has no reward, index 2 pays 5 gems and index 3 pays 6. Three stars
    // reach them all.
    GiveSteps(R"({"status":"0","data":[{"star":0,"is_reward_rest":1,"reward":[{"type":"RESTAURANT","quantity":1}]},
        {"star":1,"reward":[]},{"star":2,"reward":[{"type":"GEM","quantity":5}]},
        {"star":3,"reward":[{"type":"GEM","quantity":6}]}]})");
    Progress().SetTotalStars(3);
    DataManager::GetDataCurrency()->SetGems(0);
    OpenTour();
    RunFor(4);
    // The empty step is passed, and the next reached one paid.
    EXPECT_EQ(Progress().GetInt("claim_idx"), 2);
    // The sum is 5 and not 11: the step at index 3 is reached too but has not been paid yet.
    EXPECT_EQ(Gems(), 5);
    // The block on touches must be lifted even when no flight takes place, or the window could not
    // be used.
    EXPECT_FALSE(Shows("touchBlock"));
}

TEST_F(TourWindow, TheBoxOfARestaurantStepPaysItAndShowsNoLineOfItsOwn) {
    // With index 1 claimed, four stars make index 2 the next step, which is the one bound to
    // restaurant 4.
    WorldTourManager::SetClaimIndex(1);
    Progress().SetTotalStars(4);
    OpenTour();
    ASSERT_TRUE(RunUntil([] { return GameRewardController::Instance(); }, 5));
    // The claim is recorded as the box appears and not when it is closed, so leaving early cannot
    // earn the step twice.
    EXPECT_TRUE(WorldTourManager::IsClaimIndex(2));
    RunFor(1);
    EXPECT_FALSE(GameRewardController::Instance()->txtTitle2->node().IsActiveSelf());
}

TEST_F(TourWindow, TheDeliOpensWithItsFourthStarAndItsKeys) {
    // The unlock mark and ample keys meet the other conditions, so for now the stars alone decide.
    DataManager::GetDataRes(4)->SetInt("unlock", 1);
    DataManager::GetDataRes(4)->SetInt("total_keys", 999);
    Progress().SetTotalStars(3);
    // The restaurant's step counts as claimed already, so its reward does not come up over the
    // list.
    WorldTourManager::SetClaimIndex(2);
    Ref<UIWorldTour> window = OpenTour();
    EXPECT_FALSE(Entry(window, 4)->IsUnlockedLook());
    window->OnClickBtnClose();
    RunFor(1);

    Progress().SetTotalStars(4);
    window = OpenTour();
    RunFor(3);
    EXPECT_TRUE(Entry(window, 4)->IsUnlockedLook());
    // Keys are a condition of their own: with four stars but no keys the entry is locked again
    // once the list is rebuilt.
    DataManager::GetDataRes(4)->SetInt("total_keys", 0);
    window->InitOrReloadScrollView();
    EXPECT_FALSE(Entry(window, 4)->IsUnlockedLook());
}

}  // namespace

namespace {

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

TEST_F(TourWindow, PlayFromTheGoalWindowRunsTheTourLevelWithItsOwnRowAndLosingTakesATourLife) {
    WorldTourManager::worldTourFileData = WorldTourFileData{
        .file_version = 1,
        .data = {
            {.isFinish = -1, .timeLevel = -1, .winScore = 15, .timeCusWait = -1, .rest_id = 1, .level = 1, .tier = 1}}};
    // Taken before play, to show at the end that the ordinary hearts were not touched.
    const int hearts = HeartController::GetCurrentHeart();
    const Ref<UIWorldTour> window = OpenTour();
    Tap(Entry(window, 1)->levelItems[0]->btnLevel->node());
    Settle();
    ASSERT_TRUE(UILevelGoalWorldTour::Instance());
    Tap(UILevelGoalWorldTour::Instance()->btnPlay->node());
    // The level loads over many frames, so the wait ends with its start or after 60 seconds.
    ASSERT_TRUE(RunUntil([] { return GameplayManager::LevelStarted; }, 60));
    RunFor(1);
    // The tour has its own goal window, so the ordinary one must not appear a second time in the
    // level.
    EXPECT_FALSE(Shows("UIGoal"));
    EXPECT_TRUE(WorldTourManager::IsPlayWorldTour());
    const Gameplay::GameplayDataRow* row = Gameplay::GameplayDataManager::Instance()->CurrentGameplayDataRow();
    ASSERT_NE(row, nullptr);
    // The running level uses the tour's copy with 15, while the stored row checked next keeps its
    // 20.
    EXPECT_EQ(row->winScore, 15);
    EXPECT_EQ(Gameplay::GameplayDataManager::Instance()->GetGameplayData(1, 1, 1)->winScore, 20);

    // The loss is staged: its cause is set by hand and the rule is called directly, without
    // playing the level to its end.
    GameplayManager::PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS;
    GameUtils::OnGameLose(1, 1, 1);
    EXPECT_EQ(Lives::GetCurrentHeart(), 4);
    // A loss in the tour costs one tour life and leaves the ordinary hearts as they were.
    EXPECT_EQ(HeartController::GetCurrentHeart(), hearts);
}

}  // namespace

namespace {

TEST_F(TourWindow, TheMapButtonCountsDownSaysClosingSoonAndHidesAtTheEnd) {
    // The button is built from the map's shared template, with its fields bound by name as the map
    // would do it.
    Node& hud = Show(R"(<Node><Include template="Prefabs/UI/Map/hud/MapFeatureButton" name="tourButton"
        script="WorldTourButton" btnWorldTour="." icon="world_tour/globe" label="txtTimer" term="Map/world_tour"/></Node>)");
    const Ref<WorldTourButton> button = hud.FindDeep("tourButton")->GetComponent<WorldTourButton>();
    // Until the event and the steps are both there, nothing shows.
    WorldTourManager::listWorldTourRewardData.reset();
    button->UpdateButtonUi();
    RunFrames(2);
    EXPECT_FALSE(button->node().IsActiveSelf());

    GiveSteps(kTourSteps);
    button->UpdateButtonUi();
    RunFrames(2);
    EXPECT_TRUE(button->node().IsActiveSelf());
    // Days are still left, so the text carries the day unit.
    EXPECT_NE(button->txtTimer->GetText().find("d"), std::string::npos);

    // Jumps to 3599 seconds before the end, just under an hour, where the closing text takes the
    // place of the countdown.
    Clock::JumpWallClock(static_cast<double>(WorldTourManager::GetTimeRemain() - 3599));
    RunFor(1.5f);
    EXPECT_EQ(button->txtTimer->GetText(), I18nExtension::GetTextI18n("GamePlay/level_time_close_text"));
    // An hour more passes the end. UpdateButtonUi is not called again, so the button has to hide
    // by its own ticking.
    Clock::JumpWallClock(3600);
    RunFor(1.5f);
    EXPECT_FALSE(button->node().IsActiveSelf());
}

}  // namespace

namespace {

// Without its sounds the level does not start, and nothing is left that would count the next level as the tour's.
TEST_F(TourWindow, AStartWithoutTheRestaurantsSoundsLeavesNoTourLevelBehind) {
    // Restaurant 99 stands for one whose sounds cannot be had.
    WorldTourManager::currentRest = 99;
    const auto goal = PopupManager::Open<UILevelGoalWorldTour>(UIConstants::UILevelGoalWorldTour);
    // The window is filled directly, since the tour's list has no entry for this restaurant to
    // tap.
    goal->SetData({.isFinish = 1, .winScore = 30});
    Settle();
    Tap(goal->btnPlay->node());
    RunFor(1);
    // If the mark stayed, the next ordinary win would raise a tour stage.
    EXPECT_FALSE(WorldTourManager::IsPlayWorldTour());
    EXPECT_FALSE(goal->isReadBundleSound);
    EXPECT_TRUE(Shows("UIMsgBox"));
}

// Unlike TourWindow, this sets neither the lesson nor the introduction's mark, so the introduction
// plays when the window opens.
class TourIntroduction : public TourTest {
protected:
    TourIntroduction() {
        GiveEvent();
        DataManager::SetRestaurantLevels(1, 20);
    }
};

// As a reload of the map destroys every window: the introduction's waits end with the window, and nothing of it runs.
TEST_F(TourIntroduction, AWindowDestroyedBeforeItsIntroductionPlaysLeavesNothingBehind) {
    PopupManager::Open(UIConstants::UIWorldTour);
    ASSERT_TRUE(UIWorldTour::Instance());
    RunFrames(2);
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIWorldTour);
    // Longer than the nine seconds after which the next test finds the help open, so each wait of
    // the introduction would have come due.
    RunFor(10);
    EXPECT_FALSE(UIWorldTour::Instance());
}

TEST_F(TourIntroduction, PlaysUntilTheMapsTourLessonIsDoneAndThenTheMapStopsAskingForIt) {
    EXPECT_TRUE(WorldTourManager::CanShowHelp());
    PopupManager::Open(UIConstants::UIWorldTour);
    const Ref<UIWorldTour> window = UIWorldTour::Instance();
    ASSERT_TRUE(window);
    // Touches are blocked while the introduction plays and released once the help is up, as
    // otherwise the help could not be closed.
    EXPECT_TRUE(window->touchBlock->IsActiveSelf());
    RunFor(9);
    EXPECT_TRUE(window->helpEventInfor->node().IsActiveSelf());
    EXPECT_FALSE(window->touchBlock->IsActiveSelf());
    // Closing the help points the map's tour lesson at the first restaurant; until that lesson is done, the
    // introduction comes again.
    window->helpEventInfor->Hide();
    RunFor(1);
    // The lesson looks up its target by this name, so the entry must be registered before the
    // lesson can point at it.
    EXPECT_TRUE(GetWorldPos::Find("world_tour_item"));
    EXPECT_FALSE(WorldTourManager::IsShowTut());
    EXPECT_TRUE(WorldTourManager::CanShowHelp());
    // Tapping the highlighted spot finishes the lesson, and only this ends the introduction for
    // good.
    Tap("focusCircle1");
    RunFor(1);
    EXPECT_TRUE(WorldTourManager::IsShowTut());
    EXPECT_FALSE(WorldTourManager::CanShowHelp());
    // The tap may have opened the goal window over the tour, so whichever of the two is found is
    // hidden before the tour is opened again.
    for (const char* name : {"UILevelGoalWorldTour", "UIWorldTour"}) {
        if (const Ref<Node> open = Find(name)) open->SetActive(false);
    }
    RunFor(1);

    PopupManager::Open(UIConstants::UIWorldTour);
    EXPECT_FALSE(UIWorldTour::Instance()->touchBlock->IsActiveSelf());
    // The same nine seconds that brought up the help before now pass without it.
    RunFor(9);
    EXPECT_FALSE(UIWorldTour::Instance()->helpEventInfor->node().IsActiveSelf());
}

}  // namespace
