/*
 * Shows the sign-in button to device logins and writes on it the first item of the configured
 * login reward, such as "+50" for 50 gems.
 */
#include "settings/btn_facebook_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rewards/game_rewards.h"
#include "server/login/data_login_utils.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(BtnFacebookController, txtReward, Optional(imgIcon));

void BtnFacebookController::Start() {
    SetActive(DataLoginUtils::SyncLoginType() == LoginType::kDevice);
    const GameRewards& rewards = GameConfigManager::Instance()->tableGlobal->reward_tut_login;
    // front() must not run on an empty list, so without a reward the label stays as it is.
    if (!rewards.HasReward()) return;
    const GameRewardItem& first = rewards.config.front();
    const std::string prefix = first.type == REWARD_TYPE::GEM ? "+" : UIUtils::GetPrefixTextItem(first.type);
    txtReward->SetText(prefix + std::to_string(first.quantity));
}
