/*
 * Fills the popup list by hand and checks which record the selection picks, when a window file may
 * be used and what an opened window shows. Selection tests add records with Add, then ask Picked,
 * which goes through HasEventDatas. A pick is not a plain read: it uses up session, daily or
 * counter state, so the order of picks and clock jumps matters. The list and the manager outlive a
 * single test, so the fixture empties both first.
 */
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "events/popups/event_popup_controller.h"
#include "events/popups/event_popup_files.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_opener.h"
#include "events/popups/event_popup_utils.h"
#include "foundation/time/date_time_utils.h"
#include "harness/game_test.h"
#include "shop/purchases/iap_data.h"

namespace {

// The selection on this device's records, with lists that the tests write in place of the server's.
class EventPopupRulesTest : public GameTest {
protected:
    EventPopupRulesTest() {
        EventPopupManager::eventPopupDatas = std::make_shared<std::vector<std::shared_ptr<EventPopupData>>>();
        EventPopupManager::Instance()->ClearAllEventPoupData();
    }

    // Returns the same object that stands in the list, so fields changed after Add still count in
    // the next pick. A null condition leaves show_condition untouched, while an empty object is
    // written to it.
    static std::shared_ptr<EventPopupData> Add(int id, Json condition = Json(), int checkType = 0) {
        auto popup = std::make_shared<EventPopupData>();
        popup->id = id;
        popup->template_type = EVENT_POPUP_TEMPLATE::ONE_BUTTON;
        popup->check_type = checkType;
        if (!condition.IsNull()) popup->show_condition = condition.Write();
        EventPopupManager::eventPopupDatas->push_back(popup);
        return popup;
    }
    // Gives 0 when nothing may show, so test records need other ids. A successful pick counts as a
    // showing, so asking twice can give two answers.
    static int Picked() {
        const std::shared_ptr<EventPopupData> popup = EventPopupManager::Instance()->HasEventDatas();
        return popup ? popup->id : 0;
    }
    static void NewSession() { EventPopupManager::Instance()->ResetListShowEventPopupIds(); }
    static void NextDay() { Clock::JumpWallClock(24 * 3600); }
};

TEST_F(EventPopupRulesTest, AForcedPopupWinsOverEveryRuleButOnlyOnceASession) {
    const auto forced = Add(7, Json::MakeObject());
    forced->force_view = 1;
    forced->check_type = 1;
    Add(8);
    // Popup 7 is marked as bought and as not to be shown, yet force_view puts it first. The
    // session rule still binds it: the next picks give 8, then nothing, until NewSession.
    EventPopupUtils::AddToListBoughtEvent(7);
    EventPopupManager::Instance()->SaveEventPoupSettings(EVENT_POPUP_SETTING::DONT_SHOW, forced);
    EXPECT_EQ(Picked(), 7);
    EXPECT_EQ(Picked(), 8);
    EXPECT_EQ(Picked(), 0);
    NewSession();
    EXPECT_EQ(Picked(), 7);
    EXPECT_TRUE(EventPopupManager::Instance()->IsShowThisEventId(8));
}

TEST_F(EventPopupRulesTest, ADailyLimitComesBackTheNextDayAndAGapHoldsInBetween) {
    Add(1, Json({{"show_limit_per_day", 1}}));
    EXPECT_EQ(Picked(), 1);
    EXPECT_EQ(Picked(), 0);
    NextDay();
    EXPECT_EQ(Picked(), 1);

    Add(2, Json({{"show_after_seconds", 600}}));
    // The new day renews popup 1, so the picks run 1, then 2, in list order. After that popup 1
    // has spent its one showing and popup 2 must wait out its 600 seconds.
    NextDay();
    EXPECT_EQ(Picked(), 1);
    EXPECT_EQ(Picked(), 2);
    EXPECT_EQ(Picked(), 0);
    Clock::JumpWallClock(601);
    EXPECT_EQ(Picked(), 2);
}

TEST_F(EventPopupRulesTest, TheDontShowChoiceHoldsForGoodOrForTheDayAndWonLevelsOverrideIt) {
    const auto never = Add(1, Json({{"show_by_win_count", 2}}), 1);
    const auto today = Add(2, Json::MakeObject(), 2);
    EventPopupManager& manager = *EventPopupManager::Instance();
    manager.SaveEventPoupSettings(EVENT_POPUP_SETTING::DONT_SHOW, never);
    manager.SaveEventPoupSettings(EVENT_POPUP_SETTING::DONT_SHOW_TODAY, today);
    EXPECT_EQ(Picked(), 0);
    NextDay();
    EXPECT_EQ(Picked(), 2);

    // Two won levels meet show_by_win_count of 2 and let popup 1 past its stored refusal. The pick
    // sets the count back to 0, so the override works once.
    EventPopupUtils::countWinLevel = 2;
    EXPECT_EQ(Picked(), 1);
    EXPECT_EQ(EventPopupUtils::countWinLevel, 0);
    EXPECT_EQ(Picked(), 0);
    // Stored on the device, the choice outlives the session's memory.
    manager.ClearAllEventPoupData();
    EXPECT_TRUE(manager.ContainInIgnoredSetting(1));
}

TEST_F(EventPopupRulesTest, ConditionsOnKeysPurchasesLevelsAndViewedIds) {
    Add(1, Json({{"show_if_has_key", "met_chef"}}));
    Add(2, Json({{"unlockAtResId", 4}, {"unlockAtLvl", 5}}));
    Add(3, Json({{"need_set_view_id", 50}, {"time_next_view", 3600}}));
    Add(4, Json({{"view_if_id", 50}}));
    Add(5, Json({{"total_iap_count", 1}}));
    // Only popup 3 meets its conditions at first. Picking it opens view id 50 for popup 4, but not
    // before time_next_view has passed; exactly 3600 seconds are enough.
    EXPECT_EQ(Picked(), 3);
    EXPECT_EQ(Picked(), 0);
    Clock::JumpWallClock(3600);
    EXPECT_EQ(Picked(), 4);
    // A stored level of 4 already satisfies unlockAtLvl 5.
    DataManager::SetRestaurantLevels(4, 4);
    EXPECT_EQ(Picked(), 2);
    DataManager::GetDataModel().evtPopupData->SetInt("met_chef", 1);
    EXPECT_EQ(Picked(), 1);
    DataManager::GetDataCurrency()->SetBuyInAppCount(1);
    EXPECT_EQ(Picked(), 5);
}

TEST_F(EventPopupRulesTest, ABundleWindowShowsOnlyWhileItsFileMatchesItsDigest) {
    const auto bundle = Add(9);
    bundle->template_type = EVENT_POPUP_TEMPLATE::NONE;
    bundle->asset_url = "/files/popup_window";
    const std::string bytes = "the window";
    bundle->asset_sha256 = Strings::ToHex(Crypto::Sha256(bytes));
    // Without a file the record is passed over, which does not count as a showing: the same
    // session picks 9 once the right bytes are there.
    EXPECT_EQ(Picked(), 0);

    const std::string path = EventPopupFiles::PathOf(bundle->asset_url);
    Files::Write(path, "a window of another");
    EXPECT_EQ(Picked(), 0);
    EXPECT_FALSE(Files::Exists(path));
    Files::Write(path, bytes);
    EXPECT_EQ(Picked(), 9);

    // Only the game's own file host is asked, and a record without a digest is never used.
    EXPECT_FALSE(EventPopupFiles::IsAllowedAddress("https://elsewhere.example/window"));
    EXPECT_FALSE(EventPopupFiles::IsAllowedAddress("/files/../prefs.db"));
    EXPECT_FALSE(EventPopupFiles::IsReady(bundle->asset_url, ""));
}

TEST_F(EventPopupRulesTest, OnlyTheFourBuiltInLooksHaveWindowsOfTheirOwn) {
    for (const int look : {0, 5, -1}) {
        EXPECT_EQ(EventPopupUtils::GetPopupNameByTemplate(static_cast<EVENT_POPUP_TEMPLATE>(look)), "");
    }
    EXPECT_EQ(EventPopupUtils::GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE::TWO_BUTTONS),
              "Prefabs/UI/Map/event_popup/ui_eventpopup_2_btn");
}

}  // namespace

namespace {

TEST_F(EventPopupRulesTest, TheUndiscountedPriceKeepsItsCentsAndGivesAWholeNumberTwoDigits) {
    struct Case {
        const char* language;
        const char* local;
        float saleRatio;
        const char* shown;
    };
    const auto popup = Add(3, Json({{"sale_ratio", 0.5}}));
    popup->template_type = EVENT_POPUP_TEMPLATE::ONE_BUTTON_NO_SETTING;
    Ref<EventPopupController> window;
    EventPopupOpener::Open(popup, POPUP_SHOW_TYPE::CLICK_OPEN,
                           [&](Ref<EventPopupController> opened) { window = opened; });
    // No frame runs after Open, so the callback must have delivered the window before Open
    // returned.
    ASSERT_TRUE(window);
    // The price before the sale is the local price divided by one minus the ratio. 1500 at 0.3
    // gives about 2142.86 and shows without its fraction; 4.9999 at 0.5 gives 9.9998 and rounds to
    // $10.00; 2.5 at 0.5 gives 5, shown as 05.
    for (const Case& c : std::vector<Case>{{"English", "4.99", 0.5f, "$9.98"},
                                           {"English", "2.5", 0.5f, "$05"},
                                           {"English", "1500", 0.3f, "$2,142"},
                                           {"English", "4.9999", 0.5f, "$10.00"},
                                           {"English", "999.995", 0.5f, "$1,999.99"},
                                           // One form in every language.
                                           {"French", "1500", 0.3f, "$2,142"},
                                           {"French", "999.995", 0.5f, "$1,999.99"},
                                           {"French", "2.52", 0.5f, "$5.04"}}) {
        Terms::SetLanguage(c.language);
        // The window is already open with a ratio of 0.5; the new one counts because
        // NeedCheckSalesPrice reads this same condition object again.
        popup->ParseCondition()->sale_ratio = c.saleRatio;
        IAPData price;
        price.localizedPrice = *Decimal::Parse(c.local);
        price.isoCurrencyCode = "USD";
        window->NeedCheckSalesPrice(price);
        EXPECT_EQ(window->txtSalePrice->GetText(), c.shown) << c.language << " " << c.local;
    }
    Terms::SetLanguage("English");
}

}  // namespace

namespace {

TEST_F(EventPopupRulesTest, TheTickTogglesOnceATapAndABubbleHidesAtATapOnTheWindow) {
    const auto popup = Add(4, Json::MakeObject(), 1);
    popup->data = Json({{"settingCheckBox", 0}}).Write();
    EventPopupOpener::Open(popup, POPUP_SHOW_TYPE::CLICK_OPEN);
    Settle();
    EXPECT_FALSE(Shows("imgSetting"));
    // A tap handled twice would set the tick and clear it again, so a visible tick shows that it
    // was handled once.
    Tap("btnSetting");
    RunFrames(2);
    EXPECT_TRUE(Shows("imgSetting"));
    Tap("btnInfo");
    RunFrames(2);
    EXPECT_TRUE(Shows("bubbleBody"));
    Tap("pointerArea");
    RunFrames(2);
    EXPECT_FALSE(Shows("bubbleBody"));
}

}  // namespace
