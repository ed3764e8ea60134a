/*
 * Holds the team quest state in static fields: the quest list, the current quest, and boards and
 * own-team rows cached by event id. FetchListCurrentGuildQuest fills it, making the first quest of
 * the reply the current one, and a change of team clears the cached boards and requests them
 * again. The Get... calls for boards and rows answer from the cache when they can, whereas
 * ForceGetTeamQuestMe goes to the server regardless. The remaining methods derive time left,
 * icons, scores and rank movement from this state, or open popups.
 */
#include "social/guild_quest/guild_quest_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_api.h"
#include "social/guild_quest/guild_quest_button_controller.h"
#include "social/guild_quest/ui_team_quest_intro.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

COMPONENT_FIELDS(GuildQuestManager);

namespace {

// Also false while no SocialManager exists, so it can be asked early in startup.
bool IsInTeam() {
    return SocialManager::Instance() && SocialManager::Instance()->IsJoinTeam();
}

void UpdateButtons() {
    if (const Ref<GuildQuestButtonController> buttons = GuildQuestButtonController::Instance()) buttons->UpdateButton();
}

}  // namespace

// Creates its own node on first use, so a caller gets a manager even when none has been set up.
Ref<GuildQuestManager> GuildQuestManager::Instance() {
    return Base::IsInstanced() ? Base::Instance()
                               : Node::Create("GuildQuestManager")->AddComponent<GuildQuestManager>();
}

// Team changes are followed only once an instance exists and has started. The old and new team
// passed by the event are ignored, as NewTeamDataEvent reads the current team itself.
void GuildQuestManager::Start() {
    EventManager::onTeamDataEvent.Add(
        this, [](const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&) { NewTeamDataEvent(); });
}

// The callback runs after the reply, with or without quests in it. It does not run when the player
// is not logged in, or when quests arrive while the social feature is still locked.
void GuildQuestManager::FetchListCurrentGuildQuest(const Action& onLoaded) {
    if (!DataLoginUtils::IsLoginedServer()) return;
    GuildQuestAPI::GetListGuildQuestEvent(
        [onLoaded](const std::optional<GuildQuestConfigs>& configs, const std::string&) {
            // A failed or empty reply leaves the held list and the current quest as they were.
            if (configs && !configs->empty()) {
                listGuildQuestConfigs = configs;
                currentGuildQuest = configs->front();
                // The caches have to be emptied before the loop below, because
                // GetCurrentLeaderBoardData would otherwise answer from the old entry and never
                // ask the server.
                ResetDictLeaderBoardData();
                ResetDictMyRankingData();
                if (!SocialManager::IsUnlockSocial()) return;
                if (IsInTeam()) {
                    for (const auto& quest : *configs) {
                        GetCurrentLeaderBoardData(quest->id);
                        ForceGetTeamQuestMe(quest->id);
                        if (quest->status == 1) SendFakeScoreToCreateLeagueId(quest);
                    }
                }
            }
            if (onLoaded) onLoaded();
            UpdateButtons();
            GetRewardConfig(1, 0);
            DoRetrySendScore();
        });
}

void GuildQuestManager::NewTeamDataEvent() {
    // Cached boards and rows belong to the former team. They are dropped before the membership
    // test, so leaving a team clears them as well.
    ResetDictLeaderBoardData();
    ResetDictMyRankingData();
    if (!IsInTeam()) return;
    // With no quest list there is nothing to loop over. The fetch requests the boards and rows
    // itself once the list arrives, hence the early return.
    if (!listGuildQuestConfigs || listGuildQuestConfigs->empty()) return FetchListCurrentGuildQuest();
    for (const auto& quest : *listGuildQuestConfigs) {
        GetCurrentLeaderBoardData(quest->id);
        SendFakeScoreToCreateLeagueId(quest);
        ForceGetTeamQuestMe(quest->id);
    }
    UpdateButtons();
}

// On a cache hit the callback runs before this method returns, otherwise after the reply, so
// callers must cope with both. Success is reported with an empty error text.
void GuildQuestManager::GetCurrentLeaderBoardData(int eventId, const RowsLoaded& callBack) {
    if (const auto cached = dictRankingData.find(eventId); cached != dictRankingData.end()) {
        if (callBack) callBack(cached->second, "");
        return;
    }
    // A player who left the team has no group to ask for.
    const std::shared_ptr<TeamData> team = SocialManager::GetMyTeamData();
    if (!team) {
        if (callBack) callBack(std::nullopt, "error");
        return;
    }
    GuildQuestAPI::GetCurrentRankData(
        eventId, team->id,
        [eventId, callBack](const std::optional<GuildQuestRows>& rows, const std::optional<std::string>& error) {
            // Only a successful reply is cached, so after a failure the next call asks the server
            // again.
            if (rows) dictRankingData[eventId] = *rows;
            if (callBack) callBack(rows, rows ? "" : error.value_or(""));
        });
}

// Only the own-team row is certain to be requested anew; the board comes from the cache if it is
// held there.
void GuildQuestManager::ForceGetCurrentGuildQuestLeaderBoard() {
    if (!currentGuildQuest) return;
    GetCurrentLeaderBoardData(currentGuildQuest->id);
    ForceGetTeamQuestMe(currentGuildQuest->id);
}

// Works like GetCurrentLeaderBoardData but for the single row of the player's team: cache first,
// then the server. Having no team, a rejected reply and a failed request all give a null row with
// "error".
void GuildQuestManager::GetTeamQuestMe(int eventId, const RowLoaded& callBack) {
    if (const auto cached = dictMyRankingData.find(eventId); cached != dictMyRankingData.end()) {
        if (callBack) callBack(cached->second, "");
        return;
    }
    const std::shared_ptr<TeamData> team = SocialManager::GetMyTeamData();
    if (!team) {
        if (callBack) callBack(nullptr, "error");
        return;
    }
    APIHandler::SendPost(
        APITeamQuestMe(eventId, team->id),
        [eventId, callBack](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = std::dynamic_pointer_cast<APITeamQuestMeResult>(reply);
            if (!result || !result->IsSucessRequest()) {
                if (callBack) callBack(nullptr, "error");
                return;
            }
            dictMyRankingData[eventId] = result->datas;
            if (callBack) callBack(result->datas, "");
        },
        [callBack](int64_t, const std::string&) {
            if (callBack) callBack(nullptr, "error");
        });
}

// Skips the cache lookup but writes to the same cache, so later GetTeamQuestMe calls see the fresh
// row. On failure the old entry stays, and the callback gets a null row with an empty error text,
// so callers must test the row and not the text.
void GuildQuestManager::ForceGetTeamQuestMe(int eventId, const RowLoaded& callBack) {
    APIHandler::SendPost(
        APITeamQuestMe(eventId, SocialManager::GetMyTeamData2()->id),
        [eventId, callBack](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = std::dynamic_pointer_cast<APITeamQuestMeResult>(reply);
            if (!result || !result->IsSucessRequest()) {
                if (callBack) callBack(nullptr, "");
                return;
            }
            dictMyRankingData[eventId] = result->datas;
            if (callBack) callBack(result->datas, "");
        },
        [callBack](int64_t, const std::string&) {
            if (callBack) callBack(nullptr, "");
        });
}

void GuildQuestManager::ForceGetTeamQuestMeLeaderBoard() {
    if (currentGuildQuest) ForceGetTeamQuestMe(currentGuildQuest->id);
}

// Once a reward list is held it answers every call, whatever event and league are asked for.
void GuildQuestManager::GetRewardConfig(int eventId, int leagueId, const RewardsLoaded& callBack) {
    if (listGuildQuestRewards) {
        if (callBack) callBack(listGuildQuestRewards, "");
        return;
    }
    GuildQuestAPI::GetRewardConfig(eventId, leagueId, callBack);
}

// The callback is not run while the social feature is locked or the player is not logged in.
// Passing forceReset drops the held list first, which forces a new request.
void GuildQuestManager::GetRewardEvents(const Callback<const std::vector<int>&>& onLoaded, bool forceReset) {
    if (!SocialManager::IsUnlockSocial() || !DataLoginUtils::IsLoginedServer()) return;
    if (forceReset) ResetListRewardEvent();
    // An empty held list counts as not held, so the server is asked again in case a reward has
    // become due since.
    if (listEventIdsReward && !listEventIdsReward->empty()) {
        // A copy: the listener may empty the held list.
        const std::vector<int> held = *listEventIdsReward;
        if (onLoaded) onLoaded(held);
        return;
    }
    APIHandler::SendPost(
        APITeamQuestGetRewardEvents(),
        [onLoaded](const std::shared_ptr<APIResultBase>& reply) {
            const auto result = std::dynamic_pointer_cast<APITeamQuestGetRewardEventsResult>(reply);
            if (!result || !result->IsSucessRequest()) {
                // A failure looks to the listener the same as having no rewards due. The held list
                // is left untouched.
                if (onLoaded) onLoaded({});
                return;
            }
            listEventIdsReward = result->listEventIds;
            // Only the server's own list says that a noted quest is no longer due; a reply without it says nothing.
            if (result->listEventIds) BookClaimsAnsweredElsewhere(*result->listEventIds, result->grantedClaims);
            if (onLoaded) onLoaded(result->listEventIds.value_or(std::vector<int>{}));
        },
        [onLoaded](int64_t, const std::string&) {
            if (onLoaded) onLoaded({});
        });
}

// Whole seconds until the quest ends, measured against server time and not the device clock. An
// end at 12:00:00 seen at 11:58:30 gives 90; past the end the result is negative. No quest gives
// -1, so it reads as ended.
int GuildQuestManager::GetTimeLeft(const std::shared_ptr<GuildQuestServerConfig>& quest) {
    if (!quest) return -1;
    DateTime end;
    DateTimeUtils::TryParseExactFormat(quest->time_to, end);
    return (end - TimeUtils::GetStableServerTime()).WholeSeconds();
}

// An unknown id gives -1, which fails the same "at least 1" tests as a quest that has run out.
int GuildQuestManager::GetTimeLeft(int eventId) {
    const auto quest = FindQuest(eventId);
    return quest ? GetTimeLeft(quest) : -1;
}

std::shared_ptr<GuildQuestServerConfig> GuildQuestManager::FindQuest(int eventId) {
    if (!listGuildQuestConfigs) return nullptr;
    for (const auto& quest : *listGuildQuestConfigs) {
        // Null entries in the list are skipped, and the first match wins.
        if (quest && quest->id == eventId) return quest;
    }
    return nullptr;
}

// Takes the first quest in list order with at least one whole second left. This can differ from
// currentGuildQuest, which is the front of the list whatever its remaining time.
std::shared_ptr<GuildQuestServerConfig> GuildQuestManager::GetAvailableEvent() {
    if (!listGuildQuestConfigs) return nullptr;
    for (const auto& quest : *listGuildQuestConfigs) {
        if (GetTimeLeft(quest) >= 1) return quest;
    }
    return nullptr;
}

// A status of 1 keeps the tab wanted even after the time has run out.
bool GuildQuestManager::NeedOpenTeamQuestTab() {
    return currentGuildQuest && (GetTimeLeft(currentGuildQuest) >= 1 || currentGuildQuest->status == 1);
}

// Time left plays no part here, so a quest that has run out still counts.
bool GuildQuestManager::IsUnLockAndHasEvent() {
    return SocialManager::IsUnlockSocial() && currentGuildQuest != nullptr;
}

// The names are sprite keys in the common atlas. GuildQuestItem::DrawGoalIcon also compares
// against "guild_star" and "guild_coin", so renaming either one here changes which of its images
// is shown. Coin_Earned has no case of its own and shares the default with None.
std::string GuildQuestManager::GetIconName(GuildQuestType type) {
    switch (type) {
        case GuildQuestType::Customers_Served:
            return "guild_customer_icon";
        case GuildQuestType::Dish_Served:
            return "guild_disk_icon";
        case GuildQuestType::Star_Won:
            return "guild_star";
        case GuildQuestType::Daily_Quest:
            return "guild_dailyquest";
        case GuildQuestType::Tips_Earned:
            return "guild_tip";
        case GuildQuestType::Win_Level_Without_Trash:
            return "guild_no_trash";
        case GuildQuestType::Win_Level_Without_Burning:
            return "guild_no_burnt";
        case GuildQuestType::Win_Level_Without_Cus_Left:
            return "guild_no_cus_leave";
        case GuildQuestType::Drink_Served:
            return "guild_drink";
        default:
            return "guild_coin";
    }
}

// Picks the counter in guildQuestScore that matches what the quest counts. Unlike in GetIconName,
// Coin_Earned needs its own case here, because the default means that nothing is counted and gives
// 0.
int GuildQuestManager::ScoreOf(GuildQuestType type) {
    const GuildQuestScore& s = guildQuestScore;
    switch (type) {
        case GuildQuestType::Customers_Served:
            return s.customersServed;
        case GuildQuestType::Dish_Served:
            return s.dishServed;
        case GuildQuestType::Star_Won:
            return s.starWon;
        case GuildQuestType::Coin_Earned:
            return s.coinEarned;
        case GuildQuestType::Daily_Quest:
            return s.dailyQuestCompleted;
        case GuildQuestType::Tips_Earned:
            return s.tipEarned;
        case GuildQuestType::Win_Level_Without_Trash:
            return s.winLevelWithoutTrash;
        case GuildQuestType::Win_Level_Without_Burning:
            return s.winLevelWithoutBurning;
        case GuildQuestType::Win_Level_Without_Cus_Left:
            return s.winLevelWithoutCusLeft;
        case GuildQuestType::Drink_Served:
            return s.drinkServed;
        default:
            return 0;
    }
}

// The old value has to move to prevTeamRank before it is overwritten. Setting 5 and then 3 leaves
// 5 as previous and 3 as current; setting 3 once more makes both 3 and erases the movement.
void GuildQuestManager::SetCurrentTeamRank(int value) {
    prevTeamRank = currentTeamRank_;
    currentTeamRank_ = value;
}

void GuildQuestManager::SetCurrentTeamScore(int value) {
    prevTeamScore = currentTeamScore_;
    currentTeamScore_ = value;
}

// Looks up the player's own row in the member board of the current quest and pushes its rank and
// score through the setters. Call it once per refreshed board: a second call on the same board
// makes previous and current equal, and NeedPlayAnimRankUpMember then finds no rise. If the row is
// absent, nothing changes.
void GuildQuestManager::CachePrevLeaderBoardValue() {
    if (!currentGuildQuest) return;
    const auto board = dictMemberRankingData.find(currentGuildQuest->id);
    if (board == dictMemberRankingData.end()) return;
    for (const auto& row : board->second) {
        if (row && row->user_id == DataLoginUtils::SyncUserId()) {
            SetCurrentTeamRank(row->rank);
            SetCurrentTeamScore(row->score);
            return;
        }
    }
}

// A smaller rank is better, so going from 4 to 2 is a rise. The board must hold at least two
// entries, including the player's own, as a lone member has nobody to overtake.
bool GuildQuestManager::NeedPlayAnimRankUpMember() {
    if (!currentGuildQuest) return false;
    const auto board = dictMemberRankingData.find(currentGuildQuest->id);
    if (board == dictMemberRankingData.end() || board->second.size() < 2) return false;
    const bool hasMine =
        AnyOf(board->second, [](const auto& row) { return row && row->user_id == DataLoginUtils::SyncUserId(); });
    // After a reset the first reading, say 3, leaves the previous rank at -1 and plays nothing. A
    // following reading of 2 compares with 3 and does play.
    return hasMine && currentTeamRank_ < prevTeamRank && prevTeamRank > 1;
}

// The value -1 marks a rank as not yet read, which keeps the next reading from counting as a rise.
void GuildQuestManager::ResetPrevRankValue() {
    prevTeamRank = -1;
    currentTeamRank_ = -1;
    currentTeamScore_ = -1;
}

void GuildQuestManager::ShowPopupPlayToUnLock(const Action& onYes) {
    // The level and restaurant named in the message come from the social settings, or from a
    // default LevelConfigure when those are absent.
    const LevelConfigure gate = GameConfigManager::Instance()->tableGlobal->socialCfg.value_or(LevelConfigure());
    MessageBoxData box;
    box.title = "event_tq_unlock_title";
    box.message = "event_tq_unlock_content";
    box.yesText = "event_tq_unlock_button";
    // These fill the LEVEL and REST_NAME placeholders of the translated message; the restaurant's
    // name is itself looked up by id.
    box.msgI18n_params = {{"LEVEL", std::to_string(gate.NumLevel)},
                          {"REST_NAME", APIItemMapSupport::GetNameRestI18(gate.RestID)}};
    box.chooseYes = onYes;
    UIUtils::ShowMsgBox(box);
}

void GuildQuestManager::ShowPopupPlayToUnLock2(const std::shared_ptr<GuildQuestServerConfig>& quest,
                                               const Action& next) {
    // Quest and callback are captured by value, so they remain valid if the window opens after
    // this method has returned. If the window is of another type, neither is used and the callback
    // never runs.
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamQuestIntro2, [quest, next](Ref<UIPopWindows> window) {
        if (const Ref<UITeamQuestIntro2> intro = window.As<UITeamQuestIntro2>()) {
            intro->Init(quest);
            intro->SetContinueCallBack(next);
        }
    });
}
