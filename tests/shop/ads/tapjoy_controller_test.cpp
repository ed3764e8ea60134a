/*
 * Follows offer wall credits from the network's report to gems in the wallet. Reports are checked
 * and added to an unclaimed balance; CanAutoPopup later pays that balance out behind a gift box
 * and then runs its continuation. The last test goes through the simulated desktop wall, whose
 * credits arrive after it has closed.
 */
#include "shop/ads/tapjoy_controller.h"

#include "harness/fake_services.h"
#include "harness/reward_test.h"
#include "platform/adverts.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

using OfferWallTest = RewardTest;

// The balance runs on through the cases: 30 and then 20 make 50, and each refused amount leaves it
// there. The cap itself is accepted, but 50 plus the cap is held at the cap.
TEST_F(OfferWallTest, TakesOnlyWholeCreditsFromOneToTheCap) {
    struct Case {
        int64_t credits;
        int held;
    };
    for (const Case& c : std::vector<Case>{{30, 30},
                                           {20, 50},
                                           {0, 50},
                                           {-40, 50},
                                           {int64_t{1} << 33, 50},
                                           {TapjoyController::kMaxCredits + 1, 50},
                                           {TapjoyController::kMaxCredits, TapjoyController::kMaxCredits}}) {
        TapjoyController::AddUnClaimCredit(c.credits);
        EXPECT_EQ(TapjoyController::GetUnClaimCredit(), c.held) << c.credits;
    }
}

// Only "12" counts. Reading the leading digits of "12abc" would make the total 24.
TEST_F(OfferWallTest, TheNetworksReportIsReadAsAWholeNumberOrNothing) {
    auto& ads = platform::Adverts::Replace<FakeAdverts>();
    IronSourceController::Instance()->DoInit();
    for (const std::string text : {"12", "-5", "12abc", "", "99999999999"}) {
        ads.listener.onOfferWallCredited({{"credits", text}});
    }
    EXPECT_EQ(TapjoyController::GetUnClaimCredit(), 12);
}

TEST_F(OfferWallTest, PaysTheCreditsAsGemsOnceAndThenGoesOn) {
    const int gems = Gems();
    TapjoyController::AddUnClaimCredit(30);
    TapjoyController::AddUnClaimCredit(20);
    int nexts = 0;
    // CanAutoPopup returns an action, and the second pair of brackets runs it. The continuation
    // waits for the claim.
    TapjoyController::CanAutoPopup([&] { ++nexts; })();
    EXPECT_EQ(Gems(), gems + 50) << "paid as the box opens";
    EXPECT_EQ(TapjoyController::GetUnClaimCredit(), 0);
    EXPECT_EQ(nexts, 0);
    ClaimGift();
    EXPECT_EQ(nexts, 1);
    // With nothing left to claim, the continuation runs straight away and no gems are added.
    TapjoyController::CanAutoPopup([&] { ++nexts; })();
    EXPECT_EQ(nexts, 2);
    EXPECT_EQ(Gems(), gems + 50);
}

}  // namespace

namespace {

// The desktop's wall: tasks done while it shows are counted, and come as credits after it closes, once.
TEST_F(OfferWallTest, TheDesktopWallsTasksArriveAsCreditsAfterItCloses) {
    std::vector<platform::SimulatedAdverts::WallTask> shown;
    Callback<int> done;
    Action closed;
    // The presenter keeps the wall's callbacks, so the test decides when tasks finish and when it
    // closes.
    platform::SimulatedAdverts::SetWallPresenter(
        [&](const std::vector<platform::SimulatedAdverts::WallTask>& tasks, Callback<int> onDone, Action onClosed) {
            shown = tasks;
            done = onDone;
            closed = onClosed;
        });
    const Ref<TapjoyController> wall = TapjoyController::Instance();
    wall->DoInit();
    RunFrames(3);
    ASSERT_TRUE(wall->IsOfferWallAvailable());
    // Stays at -1 if the close callback never runs.
    int paidAtClose = -1;
    wall->SetOfferWallCallBack([&] { paidAtClose = TapjoyController::GetUnClaimCredit(); });
    wall->ShowOfferWall();
    RunFrames(2);
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UILoadingTime)) << "the shown wall ends the wait";
    done(shown[0].credits);
    done(shown[1].credits);
    closed();
    RunFrames(3);
    EXPECT_EQ(paidAtClose, 0) << "the close callback runs before the balance is asked";
    EXPECT_EQ(TapjoyController::GetUnClaimCredit(), shown[0].credits + shown[1].credits);
    // Further frames would reveal credits paid twice.
    RunFrames(3);
    EXPECT_EQ(TapjoyController::GetUnClaimCredit(), shown[0].credits + shown[1].credits);
}

}  // namespace
