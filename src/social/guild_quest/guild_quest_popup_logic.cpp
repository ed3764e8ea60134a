/*
 * Builds the team quest's steps in the map's chain of automatic popups: waiting rewards, the
 * quest's intro and the members' board. Making a step only wraps it in an action; its conditions
 * are checked when the action runs. A step that has nothing to show must call the next action, or
 * the chain would stop there. The steps rely on the state held by GuildQuestManager, and the intro
 * also on a stored mark for each quest.
 */
#include "social/guild_quest/guild_quest_popup_logic.h"

#include "data/save/data_manager.h"
#include "server/api/api_handler.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_requests.h"
#include "social/guild_quest/ui_guild_quest_member.h"
#include "social/guild_quest/ui_team_quest_intro.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "ui/facade/game_hub_view.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// Needs the data model to be loaded, as the pointer is dereferenced unchecked.
DataManagerBase& Store() {
    return *DataManager::GetDataModel().evtTeamQuest;
}

// Expects a quest that is not null. It becomes the current quest before the window opens, and
// `next` is handed to the popup instead of being called here.
void OpenIntro(const std::shared_ptr<GuildQuestServerConfig>& quest, const Action& next) {
    GuildQuestManager::currentGuildQuest = quest;
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UITeamQuestIntro,
        [quest](Ref<UIPopWindows> window) {
            if (const Ref<UITeamQuestIntro> intro = window.As<UITeamQuestIntro>()) intro->Init(quest, {});
        },
        {}, {}, next);
    // Marked as soon as the window is requested, not when the player closes it.
    GuildQuestPopupLogic::SetShowIntroPopup(quest->id);
}

}  // namespace

// The mark is kept under the quest's id, so a new quest shows its intro even if an earlier one was
// seen.
bool GuildQuestPopupLogic::HasShowIntroPopup(int questId) {
    return Store().GetInt(Format("{}{}", INTRO_KEY, questId)) == 1;
}

void GuildQuestPopupLogic::SetShowIntroPopup(int questId) {
    Store().SetInt(Format("{}{}", INTRO_KEY, questId), 1);
}

bool GuildQuestPopupLogic::IsUnlockSocialAndJoinedTeam() {
    return SocialManager::IsUnlockSocial() && SocialManager::Instance() && SocialManager::Instance()->IsJoinTeam();
}

// Afterwards a quest whose rewards still wait can be offered again.
void GuildQuestPopupLogic::ResetOfferedRewards() {
    offeredRewards_.clear();
}

// The team window's close runs the whole chain again, so a quest whose claim did not happen (no tiers, no rows) is
// offered once a visit, not at every close.
Action GuildQuestPopupLogic::CanAutoPopupRewardTeamQuest(const Action& nextAction) {
    return [nextAction] {
        const auto& pending = GuildQuestManager::listEventIdsReward;
        if (!IsUnlockSocialAndJoinedTeam() || !pending || pending->empty()) return nextAction();
        // Only the first waiting quest is looked at; if it was already offered, the chain moves on
        // even when others wait behind it.
        const int questId = pending->front();
        if (Contains(offeredRewards_, questId)) return nextAction();
        // Noted before the request goes out, so a failed request or an unfit reply also counts as
        // an offer.
        offeredRewards_.push_back(questId);
        APIHandler::SendPost(
            APITeamQuestGetEventInfo(questId),
            [nextAction](const std::shared_ptr<APIResultBase>& reply) {
                const auto result = std::dynamic_pointer_cast<APITeamQuestGetEventInfoResult>(reply);
                // The cast gives null for a null reply or one of another type, so both end here
                // along with failed requests, and the chain goes on.
                if (!result || !result->IsSucessRequest() || !result->configs || result->configs->status != 2) {
                    return nextAction();
                }
                GuildQuestManager::currentGuildQuest = result->configs;
                PopupManager::Instance()->OpenPopupWindows(
                    UIConstants::UISocial,
                    [](Ref<UIPopWindows> window) {
                        if (const Ref<SocialController> social = window.As<SocialController>()) {
                            social->OpenTab(SOCIAL_TAB::GUILD_QUEST);
                        }
                    },
                    {}, {},
                    [] {
                        // The next action is not called on this path: the map starts its list over
                        // instead, and the note made above keeps this quest from opening the
                        // window again.
                        if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
                    });
            },
            [nextAction](int64_t, const std::string&) { nextAction(); });
    };
}

Action GuildQuestPopupLogic::CanAutoPopupTeamQuestIntro(const Action& nextAction) {
    return [nextAction] {
        GameHubView* const game = GameHubView::Find();
        // A deep link opens the intro even if it was seen before or the player has no team; it
        // needs only a quest and the social feature unlocked.
        if (game && game->IsDeepLinkForThisAction(DEEP_LINK_ACTION::EVENT_TEAM_QUEST)) {
            // Cleared before any of the exits below, so that the link is acted on once, even when
            // there is no quest to show.
            game->ResetDeepLinkData();
            const auto quest = GuildQuestManager::GetAvailableEvent();
            if (!quest) return nextAction();
            if (!SocialManager::IsUnlockSocial()) return GuildQuestManager::ShowPopupPlayToUnLock(nextAction);
            return OpenIntro(quest, nextAction);
        }
        // Without a link the intro opens by itself only for a player in a team, and only while the
        // quest has no mark.
        const auto quest = GuildQuestManager::GetAvailableEvent();
        if (IsUnlockSocialAndJoinedTeam() && quest && !HasShowIntroPopup(quest->id))
            return OpenIntro(quest, nextAction);
        nextAction();
    };
}

Action GuildQuestPopupLogic::CanAutoPopupMemberLeaderBoard(const Action& nextAction) {
    return [nextAction] {
        const auto quest = GuildQuestManager::currentGuildQuest;
        // Without a current quest the lookup yields the end iterator, which the test below treats
        // like a quest with no member board.
        const auto board = quest ? GuildQuestManager::dictMemberRankingData.find(quest->id)
                                 : GuildQuestManager::dictMemberRankingData.end();
        if (!IsUnlockSocialAndJoinedTeam() || !quest || !GuildQuestManager::playAnimRankUpMember ||
            !GuildQuestManager::NeedPlayAnimRankUpMember() || board == GuildQuestManager::dictMemberRankingData.end()) {
            return nextAction();
        }
        // Copied so that the window's callback keeps its own list, whatever happens to the map
        // entry before the window is ready.
        const GuildQuestRows rows = board->second;
        PopupManager::Instance()->OpenPopupWindows(
            UIConstants::UIGuildQuestMember,
            [rows](Ref<UIPopWindows> window) {
                if (const auto members = window.As<UIGuildQuestMember>()) members->Init(rows, true);
            },
            {}, {}, nextAction);
    };
}
