/*
 * Keeps the login and profile values of the player under fixed keys, with no copy held in memory:
 * getters read the store on each call and setters write the same key. The two session tokens go
 * through the platform's credential store, and the other values through DataUtils. A few setters
 * also pass the new value on to analytics and OneSignal, after storing it. The only state that
 * lives here is a counter, raised by the setters of two sync flags and read through
 * WholeSaveDemands.
 */
#include "server/login/data_login_utils.h"

#include "data/save/data_utils.h"
#include "engine/core/fresh_start.h"
#include "platform/credentials.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/notifications/one_signal_controller.h"

namespace {

// Counts the times that either sync flag was set to 1. It is separate from the stored flags:
// writing 0 does not lower it, and writing 1 over 1 still raises it. Setting SyncAllDatas to 1, 1
// and 0 and then SyncForceLastDeviceId to 1 adds 3.
int wholeSaveDemands = 0;
const FreshStart::Keep atLaunch{wholeSaveDemands};

// An empty secret erases the entry instead of storing an empty one, so passing an empty string to
// SetToken or SetRefreshToken is how a token is removed.
void StoreSecret(std::string_view name, std::string_view secret) {
    if (secret.empty()) return platform::Credentials::Get().Erase(name);
    platform::Credentials::Get().Write(name, secret);
}

}  // namespace

// Falls back to 0 when no id is stored; APILogin::Describe sends that 0 as it is.
int DataLoginUtils::SyncUserId() {
    return DataUtils::GetInt("SyncUserId", 0);
}
// Stores the number first and then reports it as text, since user properties and tags are strings:
// 42 goes out as "42".
void DataLoginUtils::SetSyncUserId(int value) {
    DataUtils::SetInt("SyncUserId", value);
    const std::string id = std::to_string(value);
    GameAnalyticManager::SetUserProperty("SERVER_USER_ID", id);
    // The tag is skipped, not queued, while there is no controller; the stored id is unaffected.
    if (OneSignalController::IsInstanced()) OneSignalController::SendTag("SERVER_USER_ID", id);
    // These two are sent again on each call, even when the id has not changed.
    GameAnalyticManager::SetDeviceRamProperty();
    GameAnalyticManager::SetBoostProperty();
}

// Holds a LoginType as a plain int, with kNever as the fallback. LoginController compares it with
// kFacebook to choose between connecting and logging out.
int DataLoginUtils::SyncLoginType() {
    return DataUtils::GetInt("SyncLoginType", LoginType::kNever);
}
void DataLoginUtils::SetSyncLoginType(int value) {
    DataUtils::SetInt("SyncLoginType", value);
}

int DataLoginUtils::IsBanned() {
    return DataUtils::GetInt("IsBn", 0);
}
// The short key is what existing saves hold, so the getter and this setter must change together,
// and a renamed key would leave the old value unread.
void DataLoginUtils::SetIsBanned(int value) {
    DataUtils::SetInt("IsBn", value);
}

int DataLoginUtils::SyncForceLastDeviceId() {
    return DataUtils::GetInt("SyncForceLastDeviceId", 0);
}
// Only the value 1 counts as a demand; any other value is stored without touching the counter.
void DataLoginUtils::SetSyncForceLastDeviceId(int value) {
    DataUtils::SetInt("SyncForceLastDeviceId", value);
    if (value == 1) ++wholeSaveDemands;
}

int DataLoginUtils::SyncAllDatas() {
    return DataUtils::GetInt("SyncAllDatas", 0);
}
// Shares its counter with SetSyncForceLastDeviceId, so the total does not tell which of the two
// flags was raised.
void DataLoginUtils::SetSyncAllDatas(int value) {
    DataUtils::SetInt("SyncAllDatas", value);
    if (value == 1) ++wholeSaveDemands;
}

int DataLoginUtils::FetchFBFriendData() {
    return DataUtils::GetInt("fetch_fb_friend_data", 0);
}
void DataLoginUtils::SetFetchFBFriendData(int value) {
    DataUtils::SetInt("fetch_fb_friend_data", value);
}

// Compare two readings to learn whether a demand came in between. The flags cannot show that,
// because a second 1 looks the same as the first.
int DataLoginUtils::WholeSaveDemands() {
    return wholeSaveDemands;
}

std::string DataLoginUtils::Token() {
    return platform::Credentials::Get().Read("Token");
}
void DataLoginUtils::SetToken(std::string_view value) {
    StoreSecret("Token", value);
}

std::string DataLoginUtils::RefreshToken() {
    return platform::Credentials::Get().Read("RefreshToken");
}
void DataLoginUtils::SetRefreshToken(std::string_view value) {
    StoreSecret("RefreshToken", value);
}

std::string DataLoginUtils::SyncUserName() {
    return DataUtils::GetString("SyncUserName");
}
void DataLoginUtils::SetSyncUserName(std::string_view value) {
    DataUtils::SetString("SyncUserName", value);
}

std::string DataLoginUtils::SyncFullName() {
    return DataUtils::GetString("SyncFullName");
}
// The tag gets the same text that was stored, and only when the controller exists.
void DataLoginUtils::SetSyncFullName(std::string_view value) {
    DataUtils::SetString("SyncFullName", value);
    if (OneSignalController::IsInstanced()) OneSignalController::SendTag("SERVER_FULLNAME", value);
}

std::string DataLoginUtils::ReferralCode() {
    return DataUtils::GetString("player_referal_code");
}
void DataLoginUtils::SetReferralCode(std::string_view value) {
    DataUtils::SetString("player_referal_code", value);
}

std::string DataLoginUtils::UserSegment() {
    return DataUtils::GetString("UserSegment");
}
void DataLoginUtils::SetUserSegment(std::string_view value) {
    DataUtils::SetString("UserSegment", value);
    if (OneSignalController::IsInstanced()) OneSignalController::SendTag("USER_SEGMENT", value);
}

std::string DataLoginUtils::SyncLastTime() {
    return DataUtils::GetString("SyncLastTime");
}
void DataLoginUtils::SetSyncLastTime(std::string_view value) {
    DataUtils::SetString("SyncLastTime", value);
}

std::string DataLoginUtils::SyncDeviceId() {
    return DataUtils::GetString("SyncDeviceId");
}
void DataLoginUtils::SetSyncDeviceId(std::string_view value) {
    DataUtils::SetString("SyncDeviceId", value);
}

std::string DataLoginUtils::FirebaseAppInstanceId() {
    return DataUtils::GetString("FirebaseAppInstanceId");
}
void DataLoginUtils::SetFirebaseAppInstanceId(std::string_view value) {
    DataUtils::SetString("FirebaseAppInstanceId", value);
}

// The fallback is applied on reading and is not written back. PlayerCountryCode has none, so a
// caller can get "United States" here and an empty code there.
std::string DataLoginUtils::PlayerCountry() {
    const std::string country = DataUtils::GetString("country");
    return country.empty() ? "United States" : country;
}
void DataLoginUtils::SetPlayerCountry(std::string_view value) {
    DataUtils::SetString("country", value);
}

std::string DataLoginUtils::PlayerCountryCode() {
    return DataUtils::GetString("countryCode");
}
void DataLoginUtils::SetPlayerCountryCode(std::string_view value) {
    DataUtils::SetString("countryCode", value);
}

std::string DataLoginUtils::PlayerCity() {
    return DataUtils::GetString("player_city");
}
void DataLoginUtils::SetPlayerCity(std::string_view value) {
    DataUtils::SetString("player_city", value);
}

std::string DataLoginUtils::PlayerTimeZone() {
    return DataUtils::GetString("player_time_zone");
}
void DataLoginUtils::SetPlayerTimeZone(std::string_view value) {
    DataUtils::SetString("player_time_zone", value);
}

std::string DataLoginUtils::PlayerTimeOffset() {
    return DataUtils::GetString("player_time_offset");
}
void DataLoginUtils::SetPlayerTimeOffset(std::string_view value) {
    DataUtils::SetString("player_time_offset", value);
}

// APIFriendFaceBookAdd copies this text unchanged into its friend_fb_ids field, so it must be
// stored in the form that the request sends.
std::string DataLoginUtils::FBFriendData() {
    return DataUtils::GetString("fb_friend_data");
}
void DataLoginUtils::SetFBFriendData(std::string_view value) {
    DataUtils::SetString("fb_friend_data", value);
}

std::string DataLoginUtils::FBEmail() {
    return DataUtils::GetString("fb_email");
}
void DataLoginUtils::SetFBEmail(std::string_view value) {
    DataUtils::SetString("fb_email", value);
}

std::string DataLoginUtils::SyncFacebookId() {
    return DataUtils::GetString("SyncFacebookId");
}
void DataLoginUtils::SetSyncFacebookId(std::string_view value) {
    DataUtils::SetString("SyncFacebookId", value);
}

std::string DataLoginUtils::SyncFacebookName() {
    return DataUtils::GetString("SyncFacebookName");
}
void DataLoginUtils::SetSyncFacebookName(std::string_view value) {
    DataUtils::SetString("SyncFacebookName", value);
}

std::string DataLoginUtils::GetOneSignalToken() {
    return DataUtils::GetString("onesignal_token");
}

std::string DataLoginUtils::GetOneSignalUserId() {
    return DataUtils::GetString("onesignal_user_id");
}
