/*
 * Registers samples for the team quest: its two introductions, the quest page with its tips and
 * rank animation, and the member board. SampleQuest() makes a new running quest on each call, so a
 * sample can change its own without touching another's. The page samples go through
 * OpenQuestPage(), which first fills the static dictionaries of SocialManager and
 * GuildQuestManager and then opens the social window on the quest tab. The windows with an Init()
 * of their own get their data in the callback of OpenPopupWindows().
 */
#include "drive/sample.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_controller.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_server_config.h"
#include "social/guild_quest/ui_guild_quest_member.h"
#include "social/guild_quest/ui_team_quest_intro.h"
#include "social/teams/member_data.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// The end time is stored as text and counted from the server clock, 30 hours ahead, so the quest
// is still running whenever the sample is opened.
std::shared_ptr<GuildQuestServerConfig> SampleQuest() {
    auto quest = std::make_shared<GuildQuestServerConfig>();
    quest->id = 12;
    quest->count_by = GuildQuestType::Customers_Served;
    quest->status = 1;
    quest->time_to = DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + TimeSpan::FromHours(30));
    return quest;
}

const drive::Sample kIntro(UIConstants::UITeamQuestIntro, [] {
    // The window arrives as the base type in the callback. The cast gives null for any other
    // window, and Init() is then skipped.
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamQuestIntro, [](Ref<UIPopWindows> window) {
        if (const Ref<UITeamQuestIntro> intro = window.As<UITeamQuestIntro>()) intro->Init(SampleQuest(), {});
    });
});

const drive::Sample kIntro2(UIConstants::UITeamQuestIntro2, [] {
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamQuestIntro2, [](Ref<UIPopWindows> window) {
        if (const Ref<UITeamQuestIntro2> intro = window.As<UITeamQuestIntro2>()) intro->Init(SampleQuest());
    });
});

// A league group of eight teams, the player's third, with the tiers of the Silver league: the first two move up,
// the last two down.
void PrimeLeagueGroup(const std::shared_ptr<GuildQuestServerConfig>& quest) {
    const char* names[] = {"Copper Pots", "Night Owls",  "Saucy Spoons", "Brunch Club",
                           "Crumbs",      "Spice Route", "Tea Leaves",   "Golden Crust"};
    GuildQuestRows rows;
    // Ids start at 1 while the names start at 0, hence names[id - 1]. Scores drop by 260 a team,
    // so the rows are already in order: team 1 has 2140, team 3 has 1620 and team 8 has 320.
    for (int id = 1; id <= 8; ++id) {
        SocialManager::dictTeamDatas()[id] =
            std::make_shared<TeamData>(TeamData{.id = id, .name = names[id - 1], .avatar_id = id % 4});
        auto row = std::make_shared<GuildQuestRankingData>();
        row->team_id = id;
        row->league_id = 2;
        row->score = 2400 - id * 260;
        rows.push_back(row);
    }
    // A copy, so that the joined status goes to the player's team alone and not to the entry in
    // the dictionary. The loop above has filled entry 3, which makes the dereference valid.
    auto mine = std::make_shared<TeamData>(*SocialManager::dictTeamDatas()[3]);
    mine->join_status = JOIN_TEAM_STATUS::JOINED;
    SocialManager::Instance()->m_teamData = mine;
    GuildQuestRewards tiers;
    // Both ends of a rank range count. The four calls below cover ranks 1 to 8 without a gap or an
    // overlap, and up_rank is 1 for the first pair, 0 for the middle four and -1 for the last
    // pair.
    const auto tier = [&](int from, int to, int up, int gift, const char* reward) {
        auto each = std::make_shared<GuildQuestReward>();
        each->league_id = 2, each->rank_from = from, each->rank_to = to, each->up_rank = up, each->gift_id = gift;
        each->reward_gift = reward;
        tiers.push_back(each);
    };
    tier(1, 2, 1, 4, R"([{"type":"GEM","quantity":60},{"type":"COIN","quantity":3000}])");
    tier(3, 4, 0, 3, R"([{"type":"GEM","quantity":30},{"type":"COIN","quantity":1500}])");
    tier(5, 6, 0, 1, R"([{"type":"COIN","quantity":900}])");
    tier(7, 8, -1, 0, R"([{"type":"COIN","quantity":300}])");
    GuildQuestManager::listGuildQuestRewards = tiers;
    GuildQuestManager::dictRankingData[quest->id] = rows;
    // Index 2 is team 3, the same team as in m_teamData above. It is a clone, so later changes to
    // the rows of the group don't reach it.
    GuildQuestManager::dictMyRankingData[quest->id] = rows[2]->CloneObject();
    GuildQuestManager::currentGuildQuest = quest;
}

// The managers are filled first, because the page is opened without the quest as an argument.
void OpenQuestPage(const std::shared_ptr<GuildQuestServerConfig>& quest) {
    PrimeLeagueGroup(quest);
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::GUILD_QUEST});
}

const drive::Sample kQuestPage("Prefabs/UI/Map/social/GuildQuestPage", [] { OpenQuestPage(SampleQuest()); });

const drive::Sample kQuestTips("Prefabs/UI/Map/social/guild_quest_tips", [] {
    OpenQuestPage(SampleQuest());
    // The page is looked up after OpenQuestPage(), and the tips are skipped if there is no
    // instance.
    if (const Ref<GuildQuestController> page = GuildQuestController::Instance()) page->OnClickBtnInfor();
});

// The player's team moved up from the Silver league.
const drive::Sample kQuestFx("Prefabs/UI/Map/social/guild_quest_fx", [] {
    // The quest is turned into a finished one, with status 2 and an end two hours ago, before the
    // page is opened with it.
    auto quest = SampleQuest();
    quest->status = 2;
    quest->time_to = DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() - TimeSpan::FromHours(2));
    OpenQuestPage(quest);
    // The rows are shared pointers, so this changes the objects in the dictionary themselves. Team
    // 3 gets rank 1 and the others keep the rank they had. It has to happen before the animation
    // is played.
    for (const auto& row : GuildQuestManager::dictRankingData[quest->id]) row->rank = row->team_id == 3 ? 1 : row->rank;
    GuildQuestManager::currentLeaderBoardData = GuildQuestManager::dictRankingData[quest->id];
    if (const Ref<GuildQuestController> page = GuildQuestController::Instance()) page->PlayAnimRank();
});

// Twelve members; the player climbed from ninth to third.
const drive::Sample kMembers(UIConstants::UIGuildQuestMember, [] {
    const int me = DataLoginUtils::SyncUserId();
    const char* names[] = {"Kenji", "Priya", "Chef", "Bruno",  "Yuna",  "Theo",
                           "Ana",   "Lea",   "Milo", "Odette", "Diego", "Poppy"};
    GuildQuestRows rows;
    // The row at index 2 takes the logged-in user's id, with rank 3 and a score of 1280. The
    // others get ids from 500 to 511, without 502. Each row's member is stored under the same id,
    // which ties a name to the row.
    for (int i = 0; i < 12; ++i) {
        auto row = std::make_shared<GuildQuestRankingData>();
        row->user_id = i == 2 ? me : 500 + i;
        row->rank = i + 1;
        row->score = 1500 - i * 110;
        rows.push_back(row);
        SocialManager::dictMemberDatas()[row->user_id] =
            std::make_shared<MemberData>(MemberData{.id = row->user_id, .name = names[i], .avatar_id = i % 4});
    }
    // The earlier score fits the earlier rank: eight of the other members have more than 610, the
    // last of them 620, which puts the player ninth. The rank is written again after
    // SetCurrentTeamRank(), so that it stays 9 whatever that call does to it.
    GuildQuestManager::prevTeamRank = 9;
    GuildQuestManager::prevTeamScore = 610;
    GuildQuestManager::SetCurrentTeamRank(3);
    GuildQuestManager::prevTeamRank = 9;
    // The rows are captured by value, so they are still there if the callback runs after this
    // function has returned.
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIGuildQuestMember, [rows](Ref<UIPopWindows> window) {
        if (const auto board = window.As<UIGuildQuestMember>()) board->Init(rows, true);
    });
});

}  // namespace
