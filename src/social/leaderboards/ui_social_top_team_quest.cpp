/*
 * Shows the quest rankings in a popup that opens on the global board each time, with the player's
 * country as the country label. Every team-data event checks whether the player now has a team
 * and, if so, closes the window.
 */
#include "social/leaderboards/ui_social_top_team_quest.h"

#include "foundation/events/event_manager.h"
#include "server/login/data_login_utils.h"
#include "social/leaderboards/leader_board_controller.h"
#include "social/teams/social_manager.h"

COMPONENT_FIELDS(UISocialTopTeamQuest, board);

void UISocialTopTeamQuest::Start() {
    Base::Start();
    EventManager::onTeamDataEvent.Add(
        this, [this](const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&) { NewTeamDataEvent(); });
}

void UISocialTopTeamQuest::OnShow() {
    Base::OnShow();
    board->countryLabelByWindow = true;
    board->OnClickBtnGlobal();
    board->txtCountry->SetText(DataLoginUtils::PlayerCountry());
}

void UISocialTopTeamQuest::NewTeamDataEvent() {
    if (!SocialManager::Instance() || !SocialManager::Instance()->IsJoinTeam()) return;
    // Emptied before closing, so that a close caused by joining a team does not run what was set
    // for an ordinary close.
    onHideCallBack = {};
    OnClickBtnClose();
}
