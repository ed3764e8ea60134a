/*
 * Drives the feedback survey window by taps and short waits, then checks which BUY_FEEDBACK events
 * reached analytics and whether the flow went on. The cases for the window start with Open, whose
 * callback counts into `continued`, so closing can be shown to hand control back just once. The
 * last two cases open no window: one asks the static gate under different table values, the other
 * builds a BuyFeedBackController by hand and reads its counter, its stored number and its child
 * nodes as time passes.
 */
#include "shop/feedback/ui_buy_feed_back.h"

#include <limits>

#include "data/config/game_config_manager.h"
#include "engine/io/prefs.h"
#include "engine/ui/drop_down.h"
#include "harness/layout_check.h"
#include "harness/reporting_test.h"
#include "shop/feedback/buy_feed_back_controller.h"
#include "shop/feedback/table_fake_iap.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

class BuyFeedBackTest : public ReportingTest {
protected:
    void Open() {
        PopupManager::Open(UIConstants::UIBuyFeedBack, {}, [this] { ++continued; });
        Settle();
    }

    int continued = 0;
};

TEST_F(BuyFeedBackTest, OkPressedTwiceSendsOnceAndClosesOnce) {
    Open();
    Tap("btnOk");
    RunFor(0.2f);
    // A second OK and a close, fired straight on the buttons 0.2 seconds after the first press.
    // Neither may add an event or another callback.
    Find("btnOk").GetComponent<Button>()->Fire();
    Find("btnClose").GetComponent<Button>()->Fire();
    EXPECT_TRUE(RunUntil([] { return !Shows("UIBuyFeedBack"); }, 4));
    // One more second after the window has gone, so that a late duplicate would still be counted.
    RunFor(1);
    EXPECT_EQ(analytics.Count("BUY_FEEDBACK"), 1);
    EXPECT_EQ(analytics.Last("BUY_FEEDBACK").at("idx"), "0");
    EXPECT_EQ(analytics.Last("BUY_FEEDBACK").at("msg"), "");
    EXPECT_EQ(continued, 1);
}

TEST_F(BuyFeedBackTest, TheLastReasonOpensTheTextWhoseWordsAreNeverSent) {
    Open();
    Tap("feedBackDropDown");
    RunFor(0.2f);
    Tap("option1");
    RunFor(0.2f);
    EXPECT_TRUE(Shows("feedBackDropDown"));
    EXPECT_FALSE(Shows("inputField"));
    Tap("feedBackDropDown");
    RunFor(0.2f);
    Tap("option4");
    RunFor(0.2f);
    // Option 1 left the list in place; option 4 swaps it for the text field.
    EXPECT_FALSE(Shows("feedBackDropDown"));
    EXPECT_TRUE(Shows("inputField"));
    Type("my name is Margot");
    Tap("btnOk");
    EXPECT_EQ(analytics.Last("BUY_FEEDBACK").at("idx"), "4");
    EXPECT_EQ(analytics.Last("BUY_FEEDBACK").at("msg"), "");
}

TEST_F(BuyFeedBackTest, TheOpenListOfReasonsStaysOnTheScreen) {
    Open();
    Tap("feedBackDropDown");
    RunFor(0.2f);
    ASSERT_TRUE(Shows("option4"));
    for (const std::string& problem : LayoutProblems(Find("list"))) ADD_FAILURE() << problem;
}

TEST_F(BuyFeedBackTest, ClosingWithoutAnAnswerSendsNothingAndGoesOn) {
    Open();
    Tap("btnClose");
    EXPECT_TRUE(RunUntil([] { return !Shows("UIBuyFeedBack"); }, 2));
    EXPECT_EQ(analytics.Count("BUY_FEEDBACK"), 0);
    EXPECT_EQ(continued, 1);
}

TEST_F(BuyFeedBackTest, TheSurveyIsOfferedOnlyWhenTheTableSaysOne) {
    // The 2 is there to fail a gate that takes any value but zero as yes.
    for (const auto& [value, offered] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}}) {
        GameConfigManager::Instance()->tableFakeIAP->enableFeedBackPopup = value;
        EXPECT_EQ(UIBuyFeedBack::NeedOpenBuyFeedBack(), offered) << value;
    }
}

// The feed never starts in play; its steps still count, store and clear as they should.
TEST_F(BuyFeedBackTest, TheFeedCountsItsTicksKeepsTheDeviceCountAndClearsItsMessages) {
    auto table = std::make_shared<TableFakeIAP>();
    table->fakeMessageMin = 3;
    table->fakeMessageMax = 4;
    table->fakeMessageReplayMin = 1;
    table->fakeMessageReplayMax = 1;
    GameConfigManager::Instance()->tableFakeIAP = table;
    const int largest = std::numeric_limits<int>::max();
    // Each run adds 4 to the stored number: 10 becomes 14, while largest - 3 + 4 would pass the
    // int limit by one, and the expected count is 1 instead.
    for (const auto& [stored, expected] : {std::pair{10, 14}, std::pair{largest - 3, 1}}) {
        const Ref<BuyFeedBackController> feed = Node::Create("feed")->AddComponent<BuyFeedBackController>();
        feed->txtPurchasedBy = Node::Create("count", feed->node())->AddComponent<Text>();
        feed->messageRoot = Node::Create("messages", feed->node());
        feed->messageItem = Node::Create("message", feed->node());
        // A child from before Init; the last check for an empty messageRoot covers it too.
        Node::Create("old", feed->messageRoot);
        feed->currentKey = "feed_count";
        Prefs::SetInt(feed->currentKey, stored);
        feed->Init(0);
        EXPECT_EQ(Prefs::GetInt(feed->currentKey), expected) << stored;
        EXPECT_FALSE(feed->messageItem->IsActiveSelf());
        // At 3.4 seconds the count is complete and playing has ended, yet one message still
        // stands; it is gone by 4.6 seconds.
        RunFor(3.4f);
        EXPECT_EQ(feed->purchasedCount, 4);
        EXPECT_FALSE(feed->isPlaying);
        EXPECT_NE(feed->txtPurchasedBy->GetText().find('4'), std::string::npos) << feed->txtPurchasedBy->GetText();
        EXPECT_EQ(feed->messageRoot->Children().size(), 1u);
        RunFor(1.2f);
        EXPECT_TRUE(feed->messageRoot->Children().empty());
        Destroy(feed->node());
    }
}

}  // namespace
