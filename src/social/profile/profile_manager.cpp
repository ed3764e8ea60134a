/*
 * Decides whether a player still has to be asked for a name, and keeps the server's copy of the
 * profile up to date. The name counters in DataCurrency feed the first part. A push that fails
 * leaves a flag in Prefs, and NeedCheckAndDoRetryPush acts on it later.
 */
#include "social/profile/profile_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/profile/api_user_change_profile.h"
#include "social/profile/profile_controller.h"

namespace {

constexpr int kFacebookLogin = 1;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// Callers may leave a callback out, so an empty one is skipped.
void Run(const Action& action) {
    if (action) action();
}

}  // namespace

bool ProfileManager::NeedShowChangeProfile() {
    if (!GameUtils::IsFeatureUnlocked(Global().unlockProfile) || haveShowProfilePopup) return false;
    if (DataLoginUtils::SyncLoginType() == kFacebookLogin || ProfileController::ChangedNameCount() > 0) return false;
    const std::string name = DataLoginUtils::SyncFullName();
    // Past this line the name is either empty or exactly "Chef".
    if (!name.empty() && name != "Chef") return false;
    DataCurrency& currency = *DataManager::GetDataCurrency();
    // An empty name with NameChangedTimes2 at 0 isn't counted, so the player is asked. "Chef" is a
    // valid name when the table allows 4 characters, so it counts, and the player is asked only
    // while NameChangedTimes is 0.
    const bool counted = (!Strings::Contains(name, "Guest") && IsValidName(name)) || currency.NameChangedTimes2() != 0;
    return !counted || currency.NameChangedTimes() == 0;
}

bool ProfileManager::NeedShowChangeProfile2() {
    if (NeedShowChangeProfile()) return true;
    const std::string name = DataLoginUtils::SyncFullName();
    // Neither the counters nor haveShowProfilePopup matter here: "CHEF" after three changes still
    // gives true once the feature is unlocked.
    return GameUtils::IsFeatureUnlocked(Global().unlockProfile) &&
           (name.empty() || Strings::EqualsIgnoreCase(name, "chef"));
}

bool ProfileManager::IsUserChangedName() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    return currency.NameChangedTimes() >= 1 && currency.NameChangedTimes2() > 0;
}

bool ProfileManager::IsValidName(const std::string& name) {
    const int length = Strings::Length(name);
    return !name.empty() && length >= 3 && length <= Global().nameMaxLength && !GameUtils::HasSpecialChars(name);
}

void ProfileManager::PushProfileData(const std::string& inputName, int avatarId, const std::string& avatarUrl,
                                     const Action& onSuccess, const Action& onError) {
    APIHandler::SendPost(
        APIUserChangeProfile(inputName, avatarId, avatarUrl),
        [onSuccess, onError](const std::shared_ptr<APIResultBase>& reply) {
            // A missing reply and a refusal end like a network failure, in onError, so a caller
            // has one failure path to handle.
            if (!reply || !reply->IsSucessRequest()) return Run(onError);
            UserChangeNameCount();
            Run(onSuccess);
        },
        [onError](int64_t, const std::string&) { Run(onError); });
}

void ProfileManager::UserChangeNameCount() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    // The two counters are raised together, and IsUserChangedName needs both above 0.
    currency.SetNameChangedTimes(currency.NameChangedTimes() + 1);
    currency.SetNameChangedTimes2(currency.NameChangedTimes2() + 1);
}

void ProfileManager::SetNeedRetryPushData(bool need) {
    Prefs::SetInt(NEED_RETRY_PUSH_KEY, need ? 1 : 0);
}

bool ProfileManager::NeedRetryPushProfileData() {
    return Prefs::GetInt(NEED_RETRY_PUSH_KEY) == 1;
}

void ProfileManager::NeedCheckAndDoRetryPush() {
    // Without a user id nothing is sent and the flag stays, so the push is still owed at the next
    // call.
    if (!NeedRetryPushProfileData() || DataLoginUtils::SyncUserId() == 0) return;
    DataSocial& social = *DataManager::m_DataSocial();
    // The values are read now, not kept from the failed push, so the latest edit is what goes out.
    PushProfileData(
        DataLoginUtils::SyncFullName(), social.avatarId(), social.avatarUrl(), [] { SetNeedRetryPushData(false); },
        [] { SetNeedRetryPushData(true); });
}
