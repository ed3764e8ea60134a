/*
 * Plays the special event's window on the map as a player meets it: card reveals, gifts, help,
 * countdown, and the buttons that lead in and out. A test first edits the event or stores
 * progress, then enters the map and opens the window through the event's button, because the
 * stored wins, seen cards and claims decide what the opening does. Taps and waits drive the rest,
 * and the results are read from the screen, the coins and the saved claims. Two tests open a
 * window directly, and the last one follows the event buttons across a login.
 */
#include "events/special/ui_special_event.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_event_food.h"
#include "data/rules/count_down_time_util.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/special/special_event_controller.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "events/special/ui_level_goal.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/time_utils.h"
#include "harness/map_test.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/popups/popup_manager.h"

using EventSP::SpecialEventManager;

namespace {

// The shipped event, open to a new player, in its second week.
class SpecialEventScreenTest : public MapTest {
protected:
    SpecialEventScreenTest() {
        // A copy, so that tests can change gates and rewards without touching the loaded table.
        // The manager gets the same pointer, so later edits through event reach it as well.
        event = std::make_shared<EventSP::EventData>(*TableSpecialEvent::LoadCfg()->data);
        event->unlockBtn = event->unlockLevel = LevelConfigure(1, 0, 1);
        SpecialEventManager::SetEventData(event);
        TimeUtils::SyncServerTime(DateTime(2027, 1, 10, 12));
    }

    // Wins and seen cards are stored apart. With 3 won and 2 seen, card 3 still has to turn when
    // the window opens; with 3 and 3 there is no card left to turn, though the gift of level 3 may
    // still be unclaimed.
    static void WonAndSeen(int won, int seen) {
        SpecialEventManager::SetLevel(won);
        for (int level = 1; level <= seen; ++level) SpecialEventManager::SetKeyUnlockCard(level);
    }
    // What a tap on the window's close button lands on.
    static Node* OverTheClose() {
        // Asks for the topmost hit at the button's centre, so an overlay in front of the button is
        // returned instead of it. Callers check for null before using the result.
        return Input::NodeAt(Camera::ScreenRect(Find("UISpecialEvent/root/btnClose")).Center());
    }
    static void OpenFromButton() {
        // Goes through the controller rather than PopupManager, so the closed gate and the
        // finished event, which lead to other windows, are covered too.
        SpecialEventController::Instance()->OnClickBtnEvent();
        Settle();
    }
    // Gifts pay into the newest restaurant, so its balance is the one to compare.
    static int Coins() { return DataManager::GetRestaurantCoins(DataManager::GetNewestResIdByOrder()); }
    static const std::vector<int>& Claimed() {
        static std::vector<int> claimed;
        // The static copy keeps the returned reference valid, but each call overwrites it: a
        // caller that wants to compare two moments must copy the list.
        claimed = DataManager::GetDataModel().dataEvtFood->GetModelData(SpecialEventManager::eventData()->event_id).clg;
        return claimed;
    }

    std::shared_ptr<EventSP::EventData> event;
};

}  // namespace

TEST_F(SpecialEventScreenTest, TheThirdWinTurnsItsCardAndPaysItsGiftInTheFrameOfTheClaim) {
    WonAndSeen(3, 2);
    EnterMap();
    // Taken before the window opens, since opening alone can already pay a gift.
    const int before = Coins();
    OpenFromButton();
    EXPECT_TRUE(SpecialEventManager::IsShowUnlockCard(3)) << "recorded before the card turns";

    RunFor(1.2f);
    Tap("blurBtn");  // Still turning: ignored.
    RunFor(2);
    EXPECT_TRUE(Shows("txtTap"));
    ASSERT_TRUE(OverTheClose());
    EXPECT_TRUE(OverTheClose()->IsInside(Find("fxUnlockCard"))) << "the close stands bright over the dimmed reveal";
    // The reveal darkens the whole screen, not a square in its middle.
    const Rect backdrop = Camera::ScreenRect(Find("blurBtn"));
    EXPECT_LE(backdrop.min.x, 0);
    EXPECT_GE(backdrop.max.x, Screen::Width());
    EXPECT_LE(backdrop.min.y, 0);
    EXPECT_GE(backdrop.max.y, Screen::Height());
    EXPECT_TRUE(Claimed().empty());
    Tap("blurBtn");
    ASSERT_TRUE(RunUntil([] { return !Claimed().empty(); }));
    EXPECT_EQ(Claimed(), std::vector<int>{3});
    EXPECT_EQ(Coins(), before + 300) << "paid with the claim, not when the box lands";

    // Lets the gift box play out. The balance must stay at before + 300, or the gift would have
    // been paid twice.
    ClaimGift();
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_FALSE(APIItemMapSupport::isShowingGiftBox);
    // With the reveal gone, the close button is again the first thing a tap there meets.
    EXPECT_EQ(OverTheClose(), &Find("UISpecialEvent/root/btnClose"));
}

// The help dims the whole window, its close button too, and a tap anywhere on it takes it away.
TEST_F(SpecialEventScreenTest, TheHelpLiesOverTheCloseButtonAndGoesOnATap) {
    WonAndSeen(1, 1);
    EnterMap();
    OpenFromButton();
    RunFor(1);
    Tap("btnHelp");
    RunFor(0.3f);
    ASSERT_TRUE(Shows("objEventInfor"));
    ASSERT_TRUE(OverTheClose());
    EXPECT_TRUE(OverTheClose()->IsInside(Find("objEventInfor")));
    Tap("objEventInfor");
    RunFor(0.3f);
    EXPECT_FALSE(Shows("objEventInfor"));
    Tap("UISpecialEvent/root/btnClose");
    EXPECT_TRUE(RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialEvent); }));
}

TEST_F(SpecialEventScreenTest, AnOpeningThatWasCutShortPaysItsGiftNextTime) {
    // The state left when the window goes away between the turned card and the claim: card 3 is
    // seen, its gift not taken. Opening must then pay without any tap.
    WonAndSeen(3, 3);
    EnterMap();
    const int before = Coins();
    OpenFromButton();
    EXPECT_EQ(Claimed(), std::vector<int>{3});
    EXPECT_EQ(Coins(), before + 300);
}

TEST_F(SpecialEventScreenTest, ALastStepWithoutGiftsStillCompletesThePath) {
    // With no reward there is no box whose claim could finish the path, so completion has to be
    // recorded by the opening itself.
    event->reward_state.back().reward = {};
    WonAndSeen(10, 10);
    EnterMap();
    OpenFromButton();
    EXPECT_TRUE(SpecialEventManager::IsCompleteEvent());
    EXPECT_FALSE(APIItemMapSupport::isShowingGiftBox);
    EXPECT_FALSE(Shows("btnPlay"));
    EXPECT_EQ(TextOf("txtBirthdayTime"), "Complete!");

    Tap("btnClose");
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->IsActivePopup(UIConstants::UILetter); }));
    // Clears the letter that closing the window brought up, so that the one found next can come
    // only from the button.
    PopupManager::Instance()->ClearAllPopWindows();
    OpenFromButton();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UILetter)) << "a complete event opens its letter";
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialEvent));
}

// The slot's taps make no sound of their own.
TEST_F(SpecialEventScreenTest, AGiftSlotsBubbleOpensAndClosesOnItsOwnTaps) {
    WonAndSeen(1, 1);
    EnterMap();
    OpenFromButton();
    RunFor(1);
    // Level 6 is not yet won, so the tap shows what the slot holds instead of paying it.
    Tap("giftButton6");
    EXPECT_FALSE(Plays("Sound_Click_Button"));
    RunFor(0.3f);
    EXPECT_TRUE(Shows("msgReward"));
    Tap("giftButton6");
    RunFor(0.3f);
    EXPECT_FALSE(Shows("msgReward"));
}

TEST_F(SpecialEventScreenTest, AClosedGateShowsWhatUnlocksTheEvent) {
    // Only the gate for playing is closed; unlockBtn stays open, so the button can still be
    // pressed and answers with a message.
    event->unlockLevel = LevelConfigure(4, 5, 1);
    EnterMap();
    OpenFromButton();
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialEvent));
    EXPECT_NE(TextOf("txtMessage").find("level 4"), std::string::npos) << TextOf("txtMessage");
}

TEST_F(SpecialEventScreenTest, PlayWithoutTheEventsSoundsLeavesNothingInPlay) {
    // This id leaves the event without its sounds, so Play cannot go through.
    event->rest_id = 77;
    EnterMap();
    const auto goal = PopupManager::Open<EventSP::UILevelGoal>(UIConstants::UILevelGoalSpecialEvent);
    ASSERT_TRUE(goal);
    Gameplay::GameplayDataRow row;
    row.isFinish = 1;
    row.winScore = 20;
    goal->SetData(row, 1);
    Settle();
    Tap("btnPlay");
    RunFor(0.5f);
    EXPECT_FALSE(SpecialEventManager::IsPlaySpecialEvent()) << "a map level played next would end as the party's";
    // The flag stays set after the failed try, which is why the second tap below changes nothing
    // and the goal window stays open.
    EXPECT_TRUE(goal->isReadBundleSound) << "this Play is spent";
    EXPECT_FALSE(Shows("txtMessage")) << "no notice of its own";
    Tap("btnPlay");
    RunFor(0.5f);
    EXPECT_FALSE(SpecialEventManager::IsPlaySpecialEvent());
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UILevelGoalSpecialEvent));
}

// The window's countdown reads the time left from the frame in which it opens, never the template's placeholder.
TEST_F(SpecialEventScreenTest, TheCountdownReadsFromTheFirstFrame) {
    const auto window = PopupManager::Open<EventSP::UISpecialEvent>(UIConstants::UISpecialEvent);
    ASSERT_TRUE(window);
    // No frame is run between opening and reading, so the text must be set during the opening
    // itself.
    EXPECT_EQ(window->txtTime->GetText(),
              Qavi::Tools::CountDownTimeUtil::GetTimeEvent2(SpecialEventManager::GetTimeRemainingEvent()));
}

// The event's time comes with the login. A login that lands while the map is up leaves both event buttons as they
// were: the player meets them when the map next comes.
TEST_F(SpecialEventScreenTest, BeforeTheLoginNeitherEventButtonShowsUntilTheMapComesAgain) {
    using Collection = EventCL::EventManager;
    // Opens the gate of the recipe book's event, so that its button too waits for nothing but the
    // time.
    GameConfigManager::Instance()->tableGlobal->unlockBook = LevelConfigure(1, 0, 1);
    Collection::eventData = nullptr;
    Collection::isCheckHasEvent = false;
    // Its files on the device, so that only the time keeps the button back.
    event->restaurantId = 1;
    event->require_bundles_ver.clear();
    // Takes back the clock set by the fixture, as if no login had happened yet.
    TimeUtils::useServerTime = false;
    EnterMap();
    // Looked up afresh on each call, so the checks after the second EnterMap read the buttons of
    // the map then showing.
    const auto party = [] { return SpecialEventController::Instance()->btnEvent->IsActiveSelf(); };
    const auto book = [] { return Hud()->btnBook->IsActiveSelf(); };
    EXPECT_FALSE(party());
    EXPECT_FALSE(book());
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISpecialEvent));

    // The time is set before the login is announced, so listeners already find it known; the
    // buttons must stay hidden all the same.
    TimeUtils::SyncServerTime(DateTime(2027, 1, 10, 12));
    EventManager::RaiseAfterLoginEvent(nullptr, false);
    RunFrames(3);
    EXPECT_FALSE(party());
    EXPECT_FALSE(book());

    // Nothing but the new entry to the map has changed since the last check, so it is what brings
    // both buttons out.
    EnterMap();
    EXPECT_TRUE(party());
    EXPECT_TRUE(book());
}
