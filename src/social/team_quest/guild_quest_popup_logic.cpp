/*
 * Decides whether the team quest intro opens as one step in a chain of automatic windows.
 * CanAutoPopupTeamQuestIntro returns a deferred step, which reads the game state when it runs, not
 * when it is built. Each path through that step either calls nextAction or hands it to the popup
 * call, so the chain can go on.
 */
#include "social/team_quest/guild_quest_popup_logic.h"

#include "app/boot/game_manager.h"
#include "data/save/data_manager.h"
#include "social/team_quest/guild_quest_manager.h"
#include "social/team_quest/ui_team_quest_intro.h"
#include "social/teams/social_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

DataManagerBase& Store() {
    return *DataManager::GetDataModel().evtTeamQuest;
}

void OpenIntro(const std::shared_ptr<GuildQuestServerConfig>& quest, const Action& next) {
    GuildQuestManager::currentGuildQuest = quest;
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UITeamQuestIntro,
        [quest](Ref<UIPopWindows> window) {
            if (const Ref<UITeamQuestIntro> intro = window.As<UITeamQuestIntro>()) intro->Init(quest, {});
        },
        {}, {}, next);
    // Stored per quest id, so a quest opened from a deep link does not open again by itself later,
    // while a quest with a new id still does.
    GuildQuestPopupLogic::SetShowIntroPopup(quest->id);
}

}  // namespace

bool GuildQuestPopupLogic::HasShowIntroPopup(int questId) {
    return Store().GetInt(Format("{}{}", INTRO_KEY, questId)) == 1;
}

void GuildQuestPopupLogic::SetShowIntroPopup(int questId) {
    Store().SetInt(Format("{}{}", INTRO_KEY, questId), 1);
}

bool GuildQuestPopupLogic::IsUnlockSocialAndJoinedTeam() {
    return SocialManager::IsUnlockSocial() && SocialManager::Instance() && SocialManager::Instance()->IsJoinTeam();
}

Action GuildQuestPopupLogic::CanAutoPopupTeamQuestIntro(const Action& nextAction) {
    return [nextAction] {
        const Ref<GameManager> game = GameManager::Instance();
        if (game && game->IsDeepLinkForThisAction(DEEP_LINK_ACTION::EVENT_TEAM_QUEST)) {
            // Cleared before the checks, so the link is used up even when no quest is available.
            // This branch ignores both the shown flag and team membership.
            game->ResetDeepLinkData();
            const auto quest = GuildQuestManager::GetAvailableEvent();
            if (!quest) return nextAction();
            if (!SocialManager::IsUnlockSocial()) return GuildQuestManager::ShowPopupPlayToUnLock(nextAction);
            return OpenIntro(quest, nextAction);
        }
        const auto quest = GuildQuestManager::GetAvailableEvent();
        if (IsUnlockSocialAndJoinedTeam() && quest && !HasShowIntroPopup(quest->id))
            return OpenIntro(quest, nextAction);
        nextAction();
    };
}
