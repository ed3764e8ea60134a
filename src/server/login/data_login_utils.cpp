#include "server/login/data_login_utils.h"

#include "@data_manager.h"
#include "@game_config_manager.h"
#include "@table_global.h"
#include "@gift_box_args.h"
#include "data/rules/game_utils.h"
#include "engine/io/crypto.h"
#include "platform/device.h"
#include "progression/rules/api_item_map_support.h"
#include "server/login/api_server_manager.h"
#include "social/profile/profile_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kRestaurantsWithoutMap = 49;
// What platforms report when they have no identifier to give.
constexpr std::array<std::string_view, 4> kUnusableDeviceIds = {"", "Default", "=", "AndroidDefault"};

const platform::DeviceInfo& Device() {
    return platform::Device::Get().Info();
}

std::vector<int> ReportedRestaurants() {
    std::vector<int> ids = APIItemMapSupport::ListIdMap;
    if (!ids.empty()) return ids;
    for (int id = 1; id <= kRestaurantsWithoutMap; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

std::string DataLoginUtils::GetDeviceID() {
    if (!SyncDeviceId().empty()) return SyncDeviceId();
    if (Contains(kUnusableDeviceIds, Device().uniqueId)) {
        CreateNewDeviceID();
    } else {
        SetSyncDeviceId(Device().uniqueId);
    }
    return SyncDeviceId();
}

void DataLoginUtils::CreateNewDeviceID() {
    SetSyncDeviceId(Device().platformName + Crypto::NewUuid());
}

std::string DataLoginUtils::GetUserName() {
    if (SyncLoginType() == LoginType::kFacebook) return SOCIAL.fbId();
    if (SyncLoginType() == LoginType::kApple) return SOCIAL.appleId();
    return GetDeviceID();
}

std::string DataLoginUtils::GetUserIdSetting() {
    return Format("{}{}{}", APIServerManager::userType, GameUtils::IsNewUserEconomy() ? "E" : "", SyncUserId());
}

std::string DataLoginUtils::SyncFullNameWithDefaultName() {
    const bool named = !SyncFullName().empty() && ProfileController::ChangedNameCount() >= 1;
    return named ? SyncFullName() : I18nExtension::GetTextI18n("Notification/chef_name");
}

std::string DataLoginUtils::ClientDataToJson() {
    return Json{{"language", LANGUAGE},
                {"os", Device().operatingSystem},
                {"onesignal_token", GetOneSignalToken()},
                {"onesignal_user_id", GetOneSignalUserId()},
                {"device_name", GameUtils::RemoveEmoji(Device().name)},
                {"app_version", Device().appVersion},
                {"country", PlayerCountry()},
                {"country_code", PlayerCountryCode()},
                {"city", PlayerCity()},
                {"time_zone", PlayerTimeZone()},
                {"offset", PlayerTimeOffset()},
                {"email", FBEmail()},
                {"sync_other_device", APIServerManager::sync_other_device},
                {"user_pseudo_id", FirebaseAppInstanceId()}}
        .Write();
}

std::string DataLoginUtils::BasicDataToJson() {
    Json info = {{"pg", GEMS}, {"last_time_sync", SyncLastTime()}};
    for (const int id : ReportedRestaurants()) {
        DataRestaurant* restaurant = GameUtils::GetDataRest(id);
        info[Format("coin_{}", id)] = restaurant->Coins();
        info[Format("star_{}", id)] = restaurant->Stars();
        info[Format("level_{}", id)] = restaurant->Levels();
    }
    return info.Write();
}

std::string DataLoginUtils::MergeBasicAndClientInfo() {
    return Json{{"basic_info", BasicDataToJson()}, {"client_info", ClientDataToJson()}}.Write();
}

std::string DataLoginUtils::GetUserDeviceInfo() {
    return Json{{"ram", static_cast<float>(Device().memoryMegabytes) / 1024}}.Write();
}

bool DataLoginUtils::IsDisableLogOut() {
    return GLOBAL && GLOBAL->disable_logout_fb == 1;
}

bool DataLoginUtils::IsDisableLogIn() {
    return GLOBAL && GLOBAL->disable_login_fb == 1;
}

void DataLoginUtils::ShowLoginPopup(Action nextAction) {
    PopupManager::Open(UIConstants::UIRecomentLogin, {}, nextAction);
}

void DataLoginUtils::ShowLoginReward(Vec2 flyPos, Action onClaim) {
    GIFTBOX
}
