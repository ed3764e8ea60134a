#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/ui_guild_quest_member.h"
#include "social/guild_quest/ui_team_quest_intro.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

std::shared_ptr<GuildQuestServerConfig> QuestEndingIn(double seconds) {
    auto quest = std::make_shared<GuildQuestServerConfig>();
    quest->id = 31;
    quest->count_by = GuildQuestType::Tips_Earned;
    quest->status = 1;
    quest->time_to =
        DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + TimeSpan::FromSeconds(seconds));
    return quest;
}

class TeamQuestWindows : public GameTest {};

}  // namespace

// A quest that ends while its introduction is open says so, and one that has ended already, or is none at all, opens
// the introduction for a player without a team as well.
TEST_F(TeamQuestWindows, AQuestThatEndsWhileItsWindowIsOpenShowsFinished) {
    Ref<UITeamQuestIntro> intro;
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamQuestIntro, [&](Ref<UIPopWindows> window) {
        intro = window.As<UITeamQuestIntro>();
        intro->Init(QuestEndingIn(3), {});
    });
    ASSERT_TRUE(intro);
    EXPECT_NE(intro->txtTime->GetText(), I18nManager::GetTextI18n("Finished"));
    RunFor(5);
    EXPECT_EQ(intro->txtTime->GetText(), I18nManager::GetTextI18n("Finished"));

    for (const auto& quest : {QuestEndingIn(-60), std::shared_ptr<GuildQuestServerConfig>()}) {
        GuildQuestManager::ShowPopupPlayToUnLock2(quest, {});
        RunFor(1);
        const auto shown =
            PopupManager::Instance()->GetActiveUIPopup(UIConstants::UITeamQuestIntro2).As<UITeamQuestIntro2>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->txtTime->GetText(), I18nManager::GetTextI18n("Finished"));
        shown->OnClickBtnClose();
        RunFor(1);
    }
}

// The lifted row is looked up among the rows in view; where the old place is out of view nothing moves, and the board
// must still let the player leave.
TEST_F(TeamQuestWindows, TheMemberBoardStaysFreeWhenTheOldPlaceIsOutOfView) {
    GuildQuestRows rows;
    for (int i = 0; i < 12; ++i) {
        auto row = std::make_shared<GuildQuestRankingData>();
        row->user_id = 500 + i, row->rank = i + 1, row->score = 1500 - i * 110;
        rows.push_back(row);
    }
    GuildQuestManager::SetCurrentTeamRank(3);
    GuildQuestManager::prevTeamRank = 40;
    Ref<UIGuildQuestMember> board;
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIGuildQuestMember, [&](Ref<UIPopWindows> window) {
        board = window.As<UIGuildQuestMember>();
        board->Init(rows, true);
    });
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->imgLock->IsActiveSelf());
    RunFor(2);
    EXPECT_FALSE(board->imgLock->IsActiveSelf());
    EXPECT_FALSE(board->rankUp->IsActiveSelf());
}

// The row that lifts out of the player's old place is the player's own, counting up from the previous score, not the
// member whom the new order put at that place.
TEST_F(TeamQuestWindows, TheLiftedRowIsThePlayersOwn) {
    GuildQuestRows rows;
    for (int i = 0; i < 12; ++i) {
        auto row = std::make_shared<GuildQuestRankingData>();
        row->user_id = 500 + i, row->rank = i + 1, row->score = 1500 - i * 110;
        rows.push_back(row);
    }
    GuildQuestManager::prevTeamScore = 610;
    GuildQuestManager::SetCurrentTeamRank(3);
    GuildQuestManager::prevTeamRank = 9;
    Ref<UIGuildQuestMember> board;
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIGuildQuestMember, [&](Ref<UIPopWindows> window) {
        board = window.As<UIGuildQuestMember>();
        board->Init(rows, true);
    });
    ASSERT_TRUE(board);
    const auto lifted = [&] {
        for (const auto& item : board->node().GetComponentsInChildren<GuildQuestMemberItem>()) {
            if (item->txtRank->GetText() == "9") return item;
        }
        return Ref<GuildQuestMemberItem>();
    };
    RunFor(1.2f);
    const Ref<GuildQuestMemberItem> copy = lifted();
    ASSERT_TRUE(copy) << "the old place is hidden under its copy";
    EXPECT_EQ(copy->data, rows[2]);
    EXPECT_NE(copy->txtScore->GetText(), "1280") << "it counts up";
    RunFor(1);
    EXPECT_EQ(copy->txtScore->GetText(), "1280");
    // The scrollbar brings the new place into view, then the row settles and its gain rises.
    RunFor(1.1f);
    EXPECT_NEAR(board->scrollbar->Value(), 1.f - 2.f / 12.f, 0.01f);
    RunFor(1.4f);
    EXPECT_EQ(board->txtRankUp->GetText(), "+6");
}
