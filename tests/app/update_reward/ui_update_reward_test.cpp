/*
 * Opens the update gift window with chosen reward lists and checks the gem balance, the top bar
 * and the window's own parts. The gift is paid on opening, so closing has only to tidy up,
 * whichever way it happens. Each test sets the reward list in the global table before it opens the
 * window, because the window works from that list.
 */
#include "app/update_reward/ui_update_reward.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "harness/reward_test.h"
#include "ui/popups/popup_manager.h"

namespace {

using UpdateRewardTest = RewardTest;

TEST_F(UpdateRewardTest, GrantsAsItShowsAndEveryCloseRestoresTheTopBar) {
    GameConfigManager::Instance()->tableGlobal->listUpdateRewardVersion = {{REWARD_TYPE::GEM, 20}};
    // Four ways out: the close button, a tap near the screen's corner, destruction by the popup
    // manager, and accepting followed by the claim.
    const std::vector<Action> closes{
        [] { Tap("btnClose"); },
        [] { TapAt({20, 20}); },
        [] { PopupManager::Instance()->DestroyUIPopup(UIConstants::UIUpdateReward); },
        [] {
            Tap("btnAccept");
            ClaimGift();
        },
    };
    for (const Action& close : closes) {
        const int before = Gems();
        const auto window = PopupManager::Open<UIUpdateReward>(UIConstants::UIUpdateReward);
        // Checked before the window settles: the 20 gems are already there when the open call
        // returns.
        EXPECT_EQ(Gems(), before + 20);
        Settle();
        close();
        RunFrames(2);
        EXPECT_FALSE(window);
        // Still 20 more, so accepting and claiming must not pay the gift a second time.
        EXPECT_EQ(Gems(), before + 20);
        // Any state left behind here would carry over into the next way of closing.
        EXPECT_EQ(TopBarStates(), 0);
        EXPECT_EQ(TopbarMap::Instance()->node().LocalScale().x, 1);
        EXPECT_FALSE(GameRewardController::Instance());
    }
}

TEST_F(UpdateRewardTest, AnEmptyGiftStillMarksTheVersion) {
    GameConfigManager::Instance()->tableGlobal->listUpdateRewardVersion = {};
    const auto window = PopupManager::Open(UIConstants::UIUpdateReward);
    Settle();
    EXPECT_FALSE(Shows("objReward"));
    Tap("btnAccept");
    RunFrames();
    EXPECT_FALSE(window);
    // The version is stored even with nothing to grant.
    EXPECT_NE(Prefs::GetString("update_reward_version"), "");
}

// The arrows page through a long gift only; a version without a note of its own keeps the window's usual note.
TEST_F(UpdateRewardTest, OnlyMoreThanSevenItemsShowTheArrowsAndAVersionWithoutANoteKeepsTheUsualOne) {
    // Seven is the largest gift without arrows, eight the smallest with them.
    for (const int items : {7, 8}) {
        GameConfigManager::Instance()->tableGlobal->listUpdateRewardVersion.assign(items, {REWARD_TYPE::GEM, 1});
        PopupManager::Open(UIConstants::UIUpdateReward);
        Settle();
        EXPECT_EQ(Shows("objButtonPrevios"), items > 7) << items;
        EXPECT_EQ(Shows("objButtonNext"), items > 7) << items;
        EXPECT_EQ(TextOf("txtDescription"), Terms::Translate("UIUpdateReward/note"));
        // The window is destroyed before the next pass so that it is built afresh for the new item
        // count.
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIUpdateReward);
        RunFrames(2);
    }
}

}  // namespace
