/*
 * Works out who the player is for the server, and builds the JSON reports about the device and the
 * progress. GetDeviceID settles on an id once and stores it, and GetUserName falls back on it when
 * the login is not a social one. The reports are built as text from stored values and the
 * platform's device information. The remaining methods read login switches from the global table
 * and open the login windows.
 */
#include "server/login/data_login_utils.h"

#include "data/config/restaurant_catalogue.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "data/save/data_social.h"
#include "engine/io/crypto.h"
#include "platform/device.h"
#include "server/api/global_table.h"
#include "server/login/api_server_manager.h"
#include "ui/facade/gift_box_args.h"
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

std::string LanguageName(const std::string& code) {
    static const OrderedMap<std::string, std::string> names = {
        {"de", "German"},   {"en", "English"}, {"es", "Spanish"},    {"fr", "French"}, {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},      {"pl", "Polish"}, {"pt", "Portuguese"},
        {"ru", "Russian"},  {"tr", "Turkish"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    // A code outside the list, such as "sv", is reported as "Unknown".
    return names.GetOr(code, "Unknown");
}

std::vector<int> ReportedRestaurants() {
    std::vector<int> ids = RestaurantCatalogue::ListIdMap;
    if (!ids.empty()) return ids;
    // While the catalogue's list is empty, ids 1 to 49 are reported instead.
    for (int id = 1; id <= kRestaurantsWithoutMap; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

std::string DataLoginUtils::GetDeviceID() {
    if (!SyncDeviceId().empty()) return SyncDeviceId();
    // A placeholder would not tell devices apart, so a random id is made in its place. Either way
    // the id is stored, and later calls return it from the first line.
    if (Contains(kUnusableDeviceIds, Device().uniqueId)) {
        CreateNewDeviceID();
    } else {
        SetSyncDeviceId(Device().uniqueId);
    }
    return SyncDeviceId();
}

void DataLoginUtils::CreateNewDeviceID() {
    // Overwrites the stored id with the platform's name directly followed by a new UUID.
    SetSyncDeviceId(Device().platformName + Crypto::NewUuid());
}

std::string DataLoginUtils::GetUserName() {
    if (SyncLoginType() == LoginType::kFacebook) return DataManager::GetDataModel().social->fbId();
    if (SyncLoginType() == LoginType::kApple) return DataManager::GetDataModel().social->appleId();
    // Also the answer for kNever. The call may create and store a device id.
    return GetDeviceID();
}

std::string DataLoginUtils::GetUserIdSetting() {
    // With userType "x" and user id 1234 this gives "xE1234" in the new user economy and "x1234"
    // otherwise.
    return Format("{}{}{}", APIServerManager::userType, GameUtils::IsNewUserEconomy() ? "E" : "", SyncUserId());
}

std::string DataLoginUtils::SyncFullNameWithDefaultName() {
    // A stored name is not enough, since a login may have brought it from the server. With a
    // rename count of 0 the default name is shown.
    const bool named =
        !SyncFullName().empty() && DataManager::GetDataModel().common->GetInt(CHANGED_NAME_COUNT_KEY) >= 1;
    return named ? SyncFullName() : I18nExtension::GetTextI18n("Notification/chef_name");
}

// The language goes out by its English name, and the device's name without emoji.
// sync_other_device is the value from the last stored login.
std::string DataLoginUtils::ClientDataToJson() {
    return Json{{"language", LanguageName(Device().language)},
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
    Json info = {{"pg", DataManager::GetDataCurrency()->Gems()}, {"last_time_sync", SyncLastTime()}};
    for (const int id : ReportedRestaurants()) {
        DataRestaurant* restaurant = GameUtils::GetDataRest(id);
        // Each restaurant adds three keys; id 3 gives coin_3, star_3 and level_3.
        info[Format("coin_{}", id)] = restaurant->Coins();
        info[Format("star_{}", id)] = restaurant->Stars();
        info[Format("level_{}", id)] = restaurant->Levels();
    }
    return info.Write();
}

std::string DataLoginUtils::MergeBasicAndClientInfo() {
    // Both parts are already JSON text, so they are nested as strings and a reader has to parse
    // them a second time.
    return Json{{"basic_info", BasicDataToJson()}, {"client_info", ClientDataToJson()}}.Write();
}

std::string DataLoginUtils::GetUserDeviceInfo() {
    // The cast comes before the division to keep the fraction: 1536 megabytes are reported as 1.5.
    return Json{{"ram", static_cast<float>(Device().memoryMegabytes) / 1024}}.Write();
}

bool DataLoginUtils::IsDisableLogOut() {
    // Only the value 1 disables; any other leaves the logout available.
    return GlobalTable().disable_logout_fb == 1;
}

bool DataLoginUtils::IsDisableLogIn() {
    return GlobalTable().disable_login_fb == 1;
}

void DataLoginUtils::ShowLoginPopup(Action nextAction) {
    PopupManager::Open(UIConstants::UIRecomentLogin, {}, nextAction);
}

void DataLoginUtils::ShowLoginReward(Vec2 flyPos, Action onClaim) {
    // The reward is taken from the global table when the box is created, and onClaim is handed to
    // the box.
    UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(flyPos, 0.5f),
                            .gameReward = GlobalTable().reward_tut_login,
                            .onClaimCb = onClaim,
                            .analyticDatas = {{"change_type", "LOGIN"}, {"location", "MAP"}}});
}
