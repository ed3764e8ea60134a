#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The values of DataLoginUtils::SyncLoginType, as they are stored and sent.
namespace LoginType {

constexpr int kNever = -1;
constexpr int kDevice = 0;
constexpr int kFacebook = 1;
constexpr int kApple = 2;

}  // namespace LoginType

// The player's identity on the server and the flags of the cloud save. They belong to the device, not to the save.
class DataLoginUtils {
public:
    // The account. The user id is 0 until a login.
    static int SyncUserId();
    static void SetSyncUserId(int value);
    static int SyncLoginType();
    static void SetSyncLoginType(int value);
    static std::string SyncUserName();
    static void SetSyncUserName(std::string_view value);
    static std::string SyncFullName();
    static void SetSyncFullName(std::string_view value);
    static std::string ReferralCode();
    static void SetReferralCode(std::string_view value);
    static std::string UserSegment();
    static void SetUserSegment(std::string_view value);
    static int IsBanned();
    static void SetIsBanned(int value);

    // These two live in the credential store.
    static std::string Token();
    static void SetToken(std::string_view value);
    static std::string RefreshToken();
    static void SetRefreshToken(std::string_view value);

    // 1 makes the next push carry the whole save; the first also claims the account for this device.
    static int SyncForceLastDeviceId();
    static void SetSyncForceLastDeviceId(int value);
    static int SyncAllDatas();
    static void SetSyncAllDatas(int value);
    static std::string SyncLastTime();
    static void SetSyncLastTime(std::string_view value);
    // How often either flag was raised in this run, so that a push can tell whether it was raised again since.
    static int WholeSaveDemands();

    // The device, and where it is. The country is "United States" until it is known.
    static std::string SyncDeviceId();
    static void SetSyncDeviceId(std::string_view value);
    static std::string FirebaseAppInstanceId();
    static void SetFirebaseAppInstanceId(std::string_view value);
    static std::string PlayerCountry();
    static void SetPlayerCountry(std::string_view value);
    static std::string PlayerCountryCode();
    static void SetPlayerCountryCode(std::string_view value);
    static std::string PlayerCity();
    static void SetPlayerCity(std::string_view value);
    static std::string PlayerTimeZone();
    static void SetPlayerTimeZone(std::string_view value);
    static std::string PlayerTimeOffset();
    static void SetPlayerTimeOffset(std::string_view value);

    // The friends' ids that wait to be uploaded, whether they were fetched, and the profile's address.
    static std::string FBFriendData();
    static void SetFBFriendData(std::string_view value);
    static int FetchFBFriendData();
    static void SetFetchFBFriendData(int value);
    static std::string FBEmail();
    static void SetFBEmail(std::string_view value);
    // Kept for the Facebook account's id and name; the game reads neither.
    static std::string SyncFacebookId();
    static void SetSyncFacebookId(std::string_view value);
    static std::string SyncFacebookName();
    static void SetSyncFacebookName(std::string_view value);

    static std::string GetDeviceID();
    static void CreateNewDeviceID();
    static std::string GetUserName();
    static std::string GetOneSignalToken();
    static std::string GetOneSignalUserId();
    // The user id as the settings show it.
    static std::string GetUserIdSetting();
    // The chef's name once the profile window has named it, else the default chef's name.
    static std::string SyncFullNameWithDefaultName();
    // Where the save counts the names given in the profile window.
    static constexpr const char* CHANGED_NAME_COUNT_KEY = "changed_name_count_key";

    static std::string ClientDataToJson();
    static std::string BasicDataToJson();
    static std::string MergeBasicAndClientInfo();
    static std::string GetUserDeviceInfo();

    static bool IsDisableLogOut();
    static bool IsDisableLogIn();
    static bool IsLoginedServer() { return SyncUserId() != 0; }
    static bool IsMultipleLoginOption() { return false; }

    static void SetKeyShowPopupError() { isShowServerErrorPopup = true; }
    static bool IsShowServerError() { return isShowServerErrorPopup; }

    static void ShowLoginPopup(Action nextAction);
    // The gift box for a first social login; its rewards fly from `flyPos`.
    static void ShowLoginReward(Vec2 flyPos, Action onClaim);

private:
    static inline bool isShowServerErrorPopup = false;
    static inline const engine::FreshStart::Keep atLaunch{isShowServerErrorPopup};
};
