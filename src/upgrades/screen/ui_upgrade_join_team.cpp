/*
 * Shows what joining a team pays, and on a press opens the social window on its join tab, or a
 * notice when there is no internet.
 */
#include "upgrades/screen/ui_upgrade_join_team.h"

#include "data/config/game_config_manager.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "social/teams/social_tab.h"
#include "social/teams/table_social.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(UIUpgradeJoinTeam, btnJoinTeam, txtReward);

void UIUpgradeJoinTeam::Awake() {
    // Clears this card's earlier handlers, so one press is handled once.
    btnJoinTeam->onClick.RemoveAll(this);
    btnJoinTeam->onClick.Add(this, &UIUpgradeJoinTeam::OnClickBtnJoinTeam);
    const auto& rewards = GameConfigManager::Instance()->tableSocial->rewardJoinTeam;
    // Only the first reward counts; an empty list shows 0.
    txtReward->SetText(Strings::ToString(rewards.empty() ? 0 : rewards.front().quantity));
}

void UIUpgradeJoinTeam::OnClickBtnJoinTeam() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    UIUtils::OpenSocial(SOCIAL_TAB::JOIN_TEAM);
}
