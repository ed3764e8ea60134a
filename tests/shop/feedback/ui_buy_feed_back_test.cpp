#include "shop/feedback/ui_buy_feed_back.h"

#include "data/config/game_config_manager.h"
#include "engine/ui/drop_down.h"
#include "harness/layout_check.h"
#include "harness/reporting_test.h"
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
    Find("btnOk").GetComponent<Button>()->Fire();
    Find("btnClose").GetComponent<Button>()->Fire();
    EXPECT_TRUE(RunUntil([] { return !Shows("UIBuyFeedBack"); }, 4));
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
    for (const auto& [value, offered] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}}) {
        GameConfigManager::Instance()->tableFakeIAP->enableFeedBackPopup = value;
        EXPECT_EQ(UIBuyFeedBack::NeedOpenBuyFeedBack(), offered) << value;
    }
}

}  // namespace
