/*
 * Covers the window that welcomes the player to a new restaurant with a gift, and the pages that
 * announce a coming one. The gift reaches the save at the tap on OK, while the counter on the top
 * bar changes only after the items have flown there, so the tests read stored amounts and shown
 * text separately. The first test lets the map bring up the window from the save; the others open
 * it themselves, and those with the gift window show the top bar first.
 */
#include "app/map/topbar_map.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "data/save/data_utils.h"
#include "harness/map_test.h"
#include "progression/navigation/navi_item.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/navigation/ui_popup_coming_soon.h"
#include "progression/navigation/ui_unlock_new_rest.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/reward_item.h"

namespace {

using Map = APIItemMapSupport;

// Coins are kept for each restaurant separately, so the gift has to be looked for in the purse of
// 4.
int DeliCoins() {
    return DataManager::GetRestaurantCoins(4);
}

class NewRestaurantTest : public MapTest {
protected:
    // The deli has just been opened by the café's last chest.
    static void OpenTheDeli() {
        // The save must be complete before EnterMap, as the map decides on entry whether to show
        // the gift. The mark set here asks for it, and the last played restaurant makes 4 the
        // current one.
        Unlock(4);
        DataManager::GetDataRes(4)->SetNeedShowRewardOpen(1);
        DataUtils::SetInt("latest_played_restaurant", 4);
        EnterMap();
    }

    // Empty once the window is no longer active, which the wait at the end of the first test makes
    // use of.
    static Ref<UIUnlockNewRest> Window() {
        return PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIUnlockNewRest).As<UIUnlockNewRest>();
    }
};

TEST_F(NewRestaurantTest, TheOpeningRewardIsStoredWithItsMarkAtOkAndShownWhenTheLastItemLands) {
    OpenTheDeli();
    ASSERT_TRUE(RunUntil([] { return Shows("UIUnlockNewRest"); }, 15));
    RunFor(1.5f);
    EXPECT_EQ(TextOf("txtContent"), "Corner Deli is open! Here is a gift to start with.");
    // The amounts are taken while the window is open but before OK, so the differences below are
    // the gift alone: 5 gems and 60 coins.
    const int gems = Gems();
    const int coins = DeliCoins();
    const Ref<Text> gemCounter = TopbarMap::Instance()->txtGem;
    const std::string shownBefore = gemCounter->GetText();

    Tap("btnOk");
    EXPECT_EQ(DataManager::GetDataRes(4)->ClaimRewardOpen(), 1) << "not marked in the frame of the tap";
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(DeliCoins(), coins + 60);
    // A second OK during the flight; the final sums show that it adds nothing.
    Window()->OnClickBtnOk();
    RunFor(1.2f);
    EXPECT_EQ(gemCounter->GetText(), shownBefore) << "the counter ran ahead of the flight";
    Window()->OnClickBtnOutSide();
    ASSERT_TRUE(RunUntil([&] { return gemCounter->GetText() != shownBefore; }, 10));
    ASSERT_TRUE(RunUntil([] { return !Window() || !Window()->IsActiveInTree(); }, 3));
    EXPECT_EQ(Gems(), gems + 5) << "OK works once";
    EXPECT_EQ(DeliCoins(), coins + 60);
}

TEST_F(NewRestaurantTest, AnOutsideTapLeavesTheWindowAndAnEmptyRewardFinishesAtOnce) {
    UITopbarManager::Instance()->ShowTopbarMap();
    const Ref<UIUnlockNewRest> window = PopupManager::Open<UIUnlockNewRest>(UIConstants::UIUnlockNewRest);
    bool marked = false;
    // An empty reward with a callback in place of the real mark. OK must still run it, although no
    // item flies.
    window->Init(4, {}, [&] { marked = true; }, {});
    RunFor(1);
    Find("btnOutSide");
    // Before OK a click outside does nothing, so the gift cannot be dismissed unclaimed.
    window->OnClickBtnOutSide();
    RunFor(1);
    EXPECT_TRUE(window->IsActiveInTree());

    Tap("btnOk");
    EXPECT_TRUE(marked);
    RunFor(1);
    EXPECT_FALSE(window && window->IsActiveInTree());
}

TEST_F(NewRestaurantTest, AShortRewardStandsStillAndALongOneScrollsWithItsCellsPoppingInTurn) {
    UITopbarManager::Instance()->ShowTopbarMap();
    // Four cells are the most that stand still and five the fewest that scroll, so the two rounds
    // sit on either side of the limit.
    for (const int count : {4, 5}) {
        SCOPED_TRACE(count);
        const Ref<UIUnlockNewRest> window = PopupManager::Open<UIUnlockNewRest>(UIConstants::UIUnlockNewRest);
        GameRewards rewards;
        for (int index = 0; index < count; ++index) rewards.config.push_back({.type = REWARD_TYPE::GEM, .quantity = 1});
        window->Init(6, rewards, {}, {});
        EXPECT_EQ(window->scrollRect->horizontal, count > 4);
        EXPECT_EQ(window->scrollRect->node().AnchoredPosition().y, count > 4 ? -92 : -105);
        const Ref<Node> last = window->listRewardItem.back()->rootObj;
        // Cells follow one another by half a second. The last of four is due at 1.5 seconds and is
        // checked at 1.4 and 1.6; the last of five is due at 2.0 and is checked at 1.9 and 2.1.
        RunFor(0.5f * static_cast<float>(count - 1) - 0.1f);
        EXPECT_EQ(last->LocalScale().x, 0);
        RunFor(0.2f);
        EXPECT_GT(last->LocalScale().x, 0);
        window->Release();
        RunFrames(1);
    }
}

// The gift is stored at the tap; a window destroyed while its cells wait to fly leaves no flight behind to fail.
TEST_F(NewRestaurantTest, AWindowDestroyedBeforeItsCellsFlyLeavesNothingBehind) {
    UITopbarManager::Instance()->ShowTopbarMap();
    const Ref<UIUnlockNewRest> window = PopupManager::Open<UIUnlockNewRest>(UIConstants::UIUnlockNewRest);
    window->Init(4, {{{.type = REWARD_TYPE::GEM, .quantity = 5}}}, {}, {});
    RunFor(1);
    const int gems = Gems();
    window->OnClickBtnOk();
    EXPECT_EQ(Gems(), gems + 5);
    RunFor(0.8f);
    // Makes sure that the window is destroyed while cells are still waiting; with the list empty
    // the rest would prove nothing.
    ASSERT_FALSE(window->listRewardItemForFly.empty());
    window->Release();
    // Long enough for a flight left behind to come due and touch the destroyed window. The gems
    // stay as the tap stored them.
    RunFor(3);
    EXPECT_FALSE(window);
    EXPECT_EQ(Gems(), gems + 5);
}

TEST_F(NewRestaurantTest, TheComingSoonPagesFollowOneAnotherAndNameARestaurantNotOnTheMap) {
    const Ref<UIPopupComingSoon> window = PopupManager::Open<UIPopupComingSoon>(UIConstants::UIPopupComingSoon);
    RunFor(0.6f);
    EXPECT_EQ(window->txtRestName->GetText(), "\u201cPizzeria Forno\u201d");
    // The contact buttons stand on every page, and none of the window's buttons clicks.
    EXPECT_TRUE(window->btnFace->IsActiveSelf() && window->btnInstagram->IsActiveSelf());
    for (const char* next : {"btnNext1", "btnNext2", "btnNext3"}) {
        Tap(next);
        // Each page closes as the next one opens: none left over, and no moment without a page.
        EXPECT_EQ(CountIf(window->popups, [](const Ref<Node>& page) { return page->IsActiveSelf(); }), 1);
        EXPECT_FALSE(Plays("Sound_Click_Button"));
    }
    Tap("btnDone");
    RunFor(1);
    // The window may be gone or merely hidden by now, so the reference is tested before it is
    // used.
    EXPECT_FALSE(window && window->IsActiveInTree());
}

}  // namespace
