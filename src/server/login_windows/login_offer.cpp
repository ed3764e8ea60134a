/*
 * Holds the reward text, the shown mark and the login checks that the login windows have in
 * common.
 */
#include "server/login_windows/login_offer.h"

#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "server/api/global_table.h"
#include "server/login/api_login_result.h"
#include "ui/facade/ui_utils.h"

namespace LoginOffer {

// The HasReward check must come first, because front() on an empty list is undefined. Without a
// reward the text is empty.
std::string RewardText() {
    if (!GlobalTable().reward_tut_login.HasReward()) return {};
    const GameRewardItem& reward = GlobalTable().reward_tut_login.config.front();
    return UIUtils::GetPrefixTextItem(reward.type) + std::to_string(reward.quantity);
}

void MarkShown() {
    DataManager::GetDataModel().tutorial->SetInt("tut_login", 1);
}

bool RequireInternet() {
    if (GameUtils::HasInternet()) return true;
    UIUtils::NoInternetNotice();
    return false;
}

// A result of another type casts to null and gives false, as does firstLoginCloud 1, where a gift
// is due.
bool IsReturningLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    const auto login = std::dynamic_pointer_cast<APILoginResult>(result);
    return login && loginCloud && login->IsSucessRequest() && login->firstLoginCloud == 0;
}

}  // namespace LoginOffer
