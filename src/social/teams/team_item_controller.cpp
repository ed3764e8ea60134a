/*
 * Fills one row of a team list from a team record and hands clicks back to the list's callback.
 * Init stores the record, place and callback before it paints; UpdateJoinButton and the click
 * handler read what was stored, so Init comes first.
 */
#include "social/teams/team_item_controller.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/table_social.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(TeamItemController, txtName, txtMembers, imgAvatar, txtScore, medals, imgRank, txtRank, btnJoin,
                 btnDetails);

void TeamItemController::Awake() {
    if (btnDetails) btnDetails->onClick.Add(this, &TeamItemController::OnClickDetails);
    // The join button is the detail button under another name: the detail window is where one joins.
    if (btnJoin) btnJoin->onClick.Add(this, &TeamItemController::OnClickDetails);
}

void TeamItemController::Init(const std::shared_ptr<TeamData>& data, int place,
                              Callback<const std::shared_ptr<TeamData>&> onDetails) {
    teamData = data;
    rank = place;
    callBack = onDetails;
    // The members are already set here: a row given no team keeps its former look, and a click on
    // it passes null to the callback.
    if (!data) return;
    // Names are the players' own words: no markup.
    txtName->richText = false;
    txtName->SetText(data->name);
    txtMembers->SetText(Format("{}/{}", data->member, GameConfigManager::Instance()->tableSocial->totalMemberInTeam));
    imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(data->avatar_id);
    txtScore->SetText(Strings::ToString(data->score));
    // Places count from 0, so 0 to 2 earn a medal if a sprite exists for them. With two sprites,
    // place 2 shows the text "3" instead.
    const bool medal = place >= 0 && place < 3 && place < static_cast<int>(medals.size());
    if (medal) imgRank->sprite = medals[place];
    imgRank->color = imgRank->color.WithAlpha(medal ? 1.f : 0.f);
    txtRank->SetActive(!medal);
    txtRank->SetText(Strings::ToString(place + 1));
}

void TeamItemController::UpdateJoinButton() {
    const auto mine = SocialManager::GetMyTeamData();
    // The button also shows when the player has no team or the row holds none.
    btnJoin->SetActive(!mine || !teamData || mine->id != teamData->id);
}

void TeamItemController::OnClickDetails() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (callBack) callBack(teamData);
}
