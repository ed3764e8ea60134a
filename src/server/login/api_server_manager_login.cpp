/*
 * Logs the player in by device, Facebook or Apple, and turns the reply into a stored identity, a
 * running sync or a save choice. The replies end in OnDeviceReply or OnSocialReply, where an
 * unusable one leads to a retry or a fresh login. When the server asks for a choice, storing the
 * identity is handed over as the choice's first step; otherwise it is stored at once and
 * StartSyncAfterLogin picks push, pull or plain sync. The stored login type decides which login
 * DoLogin repeats.
 */
#include "server/login/api_server_manager.h"

#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/time_utils.h"
#include "server/api/api_constants.h"
#include "server/api/api_handler.h"
#include "server/api/global_table.h"
#include "server/login/api_login_result.h"
#include "server/login/data_login_utils.h"
#include "server/login/login_requests.h"
#include "server/social_platform/social_platform_manager.h"
#include "server/sync/account_notes.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

COMPONENT_FIELDS(APIServerManager, ENABLE);

namespace {

constexpr const char* kLoginCall = "DoLogin";
constexpr std::string_view kDefaultName = "Chef";
// Stands for the social network's picture among the avatars.
constexpr int kProfilePictureAvatar = -1;

DataSocial& Social() {
    return *DataManager::GetDataModel().social;
}

FacebookManager& Facebook() {
    return *SocialPlatformManager::Instance()->facebookManager;
}

bool IsUserChangedName() {
    // A plain std::function throws when it is called empty, so it is tested first.
    const auto& changed = APIServerManager::features.userChangedName;
    return changed && changed();
}

void TrackConnectedFacebook() {
    APIServerManager::features.countFacebookConnected();
    const int restId = DataManager::GetNewestResId();
    GameAnalyticManager::TrackEvent("Connected_Facebook", {{"rest_id", restId},
                                                           {"gem", DataManager::GetDataCurrency()->Gems()},
                                                           {"level", DataManager::GetRestaurantLevels(restId)}});
}

void FetchFriends(Action onFetched = nullptr) {
    Facebook().ClearFriendDatas();
    // The list and its flag are stored before onFetched runs, so a callback can upload what has
    // just arrived.
    Facebook().GetAllFBFriend("", [onFetched] {
        DataLoginUtils::SetFBFriendData(Facebook().FBFriendListToJson());
        DataLoginUtils::SetFetchFBFriendData(1);
        onFetched();
    });
}

void SendAPIFacebookFriendAdd() {
    if (DataLoginUtils::FBFriendData().empty()) return;
    APIHandler::SendPost(APIFriendFaceBookAdd(), [](const std::shared_ptr<APIResultBase>& result) {
        // The list is emptied only on success, so a failed upload leaves the ids for a later login
        // to send.
        if (result && result->IsSucessRequest()) DataLoginUtils::SetFBFriendData("");
    });
}

void CheckSendFriendDataToServer() {
    if (DataLoginUtils::SyncLoginType() != LoginType::kFacebook) return;
    // With the flag at 1 the ids were fetched before, and only what is still unsent goes out.
    // Otherwise they are fetched first, which needs a live Facebook session.
    if (DataLoginUtils::FetchFBFriendData() == 1) return SendAPIFacebookFriendAdd();
    if (Facebook().IsLoggedIn()) FetchFriends([] { SendAPIFacebookFriendAdd(); });
}

void SetUserPropertyStartVersion(const std::string& version) {
    // A blank version leaves the stored one as it is.
    if (version.empty()) return;
    GameAnalyticManager::SetUserProperty("start_version", version);
    DataManager::GetDataCurrency()->SetString("start_version", version);
}

void PushLocalProfile() {
    APIServerManager::features.pushProfile(DataLoginUtils::SyncFullName(), Social().avatarId(), Social().avatarUrl());
}

void StoreAccountTraits(const APILoginResult& result) {
    // These two are static members, not part of the save; DataLoginUtils reads them for the id in
    // the settings and for the client info.
    APIServerManager::userType = result.user_type;
    APIServerManager::sync_other_device = result.sync_other_device;
    SetUserPropertyStartVersion(result.start_version);
}

void StoreDeviceIdentity(const APILoginResult& result) {
    // The id has to be stored before the end of this function, because SendAPIUpdatePlayerInfo
    // sends nothing while it is 0.
    DataLoginUtils::SetSyncUserId(result.userId);
    DataLoginUtils::SetSyncLoginType(LoginType::kDevice);
    DataLoginUtils::SetReferralCode(result.ref_code);
    DataLoginUtils::SetIsBanned(result.is_banned);
    Social().SetAvatarUrl(result.avatar_url);
    // A name given on this device wins and is pushed together with the local avatar id. The
    // avatar's address has already come from the reply in both cases.
    if (IsUserChangedName()) {
        PushLocalProfile();
    } else {
        DataLoginUtils::SetSyncFullName(result.fullName);
        Social().SetAvatarId(result.avatar_id);
    }
    StoreAccountTraits(result);
    APIServerManager::SendAPIUpdatePlayerInfo();
}

// What a social login stores at once, even if a save choice is still to come.
void StoreSocialProfile(const APILoginResult& result, int loginType) {
    const bool firstFacebookLogin = loginType == LoginType::kFacebook && result.firstLoginCloud == 1;
    if (firstFacebookLogin) APIServerManager::features.reportInviter();
    if (loginType == LoginType::kApple) Social().SetAvatarUrl(result.avatar_url);
    DataLoginUtils::SetReferralCode(result.ref_code);
    DataLoginUtils::SetIsBanned(result.is_banned);
    TimeUtils::SyncServerTime(result.serverTime);
    // A name changed on the device is left alone here; StoreSocialIdentity settles it later
    // through TakesServerName.
    if (!IsUserChangedName()) DataLoginUtils::SetSyncFullName(result.fullName);
    // An account's first Facebook login shows the network's picture (-1); any other login takes
    // the avatar id from the reply.
    Social().SetAvatarId(firstFacebookLogin ? kProfilePictureAvatar : result.avatar_id);
    // Must be stored before StoreSocialIdentity runs, since the friends' upload there checks for
    // the Facebook type.
    DataLoginUtils::SetSyncLoginType(loginType);
}

// Decides whether the server's name replaces a name changed on the device, which it may do only if
// that name is still the default. On Facebook "chef" counts as the default at any login; on Apple
// only the exact "Chef" does, and only at the account's first cloud login.
bool TakesServerName(const APILoginResult& result, int loginType) {
    if (!IsUserChangedName()) return true;
    const std::string name = DataLoginUtils::SyncFullName();
    if (loginType == LoginType::kFacebook) return Strings::EqualsIgnoreCase(name, kDefaultName);
    return name == kDefaultName && result.firstLoginCloud == 1;
}

// Runs right after the profile is stored, or as the first step of a save choice. While a choice is
// pending, the earlier user id therefore stays in place.
void StoreSocialIdentity(const APILoginResult& result, int loginType) {
    DataLoginUtils::SetSyncUserId(result.userId);
    if (TakesServerName(result, loginType)) {
        DataLoginUtils::SetSyncFullName(result.fullName);
    } else {
        PushLocalProfile();
    }
    StoreAccountTraits(result);
    CheckSendFriendDataToServer();
}

// Another device of the account deleted it, and this one still holds its save.
void OnAccountDeleted() {
    // As on the deleting device: the save and the login go in the frame of the server's word, and the player hears it
    // in the same window, which starts a new game or leaves.
    APIServerManager::features.forgetAccount();
    // A lesson of the forgotten save would stand over the window's buttons.
    APIServerManager::features.hideLessons();
    PopupManager::Open(UIConstants::UIDeleteSuccess);
}

}  // namespace

void APIServerManager::Start() {
    Scenes::Loaded().Add(this, [this](const std::string&) { InvokeDoChooseData(); });
}

void APIServerManager::InvokeDoChooseData() {
    // The field is emptied before the call, so the action runs once and may hold back a new one
    // without losing it. With nothing held back the call does nothing.
    std::exchange(doChooseDataCb, nullptr)();
}

void APIServerManager::DoLogin() {
    if (!ENABLE) return;
    switch (DataLoginUtils::SyncLoginType()) {
        case LoginType::kApple:
            return SendAPILoginByApple();
        case LoginType::kFacebook:
            return SendAPILoginByFacebook();
        // Covers both kDevice and kNever, so a player who never logged in starts with the device.
        default:
            return LoginByDevice();
    }
}

// Keeps at most one retry waiting: a failure that comes meanwhile neither adds a second nor raises
// the count. The count is passed before it grows, so the first failure asks for delay 0 and the
// next for delay 1.
void APIServerManager::DoRetryLogin() {
    if (IsInvoking(kLoginCall)) return;
    Invoke(kLoginCall, APIConstants::RetryDelay(loginRetryTimes++), [this] {
        // A running call still counts as scheduled, and offline the login fails inside it.
        CancelInvoke(kLoginCall);
        DoLogin();
    });
}

void APIServerManager::StopDoLoginAfterSeconds() {
    // The count stays as it is. CancelRetryLogin does the reverse: it resets the count and leaves
    // a waiting retry in place.
    CancelInvoke(kLoginCall);
}

void APIServerManager::DoNotifyLoginState(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    EventManager::RaiseAfterLoginEvent(result, loginCloud);
}

void APIServerManager::LoginByDevice() {
    // A failed request is retried quietly, whereas a failed social login also raises the login
    // event.
    APIHandler::SendPost(APILoginByDevice(), Bind(&APIServerManager::OnDeviceReply),
                         Bind([this](int64_t, const std::string&) { DoRetryLogin(); }));
}

void APIServerManager::OnDeviceReply(const std::shared_ptr<APIResultBase>& reply) {
    const auto result = std::dynamic_pointer_cast<APILoginResult>(reply);
    // The cast gives null for a missing reply as well as for one of another type.
    if (!result) return DoRetryLogin();
    // Any login reply resets the count, even a refusal, so the retry after a refusal waits the
    // first delay.
    loginRetryTimes = 0;
    // Checked before IsUsable, so that a deletion is obeyed even when the reply carries no user
    // id.
    if (result->accountDeleted == 1) return OnAccountDeleted();

    if (!result->IsUsable()) {
        if (result->needCreateNewDeviceId != 1) return DoRetryLogin();
        // The server wants another device id. The new one is stored first, and the login is then
        // repeated at once, without a retry delay.
        DataLoginUtils::CreateNewDeviceID();
        return DoLogin();
    }

    // From here on the requests speak as this account.
    AccountNotes::Follow(result->userId);
    TimeUtils::SyncServerTime(result->serverTime);
    if (result->showChoicePopup == 1) {
        // No repeating push should run while it is open which copy of the save is kept. The lambda
        // holds the shared reply, so its data outlives this function. Returning here also skips
        // the login event and the start of the sync.
        StopSyncAfterSeconds();
        return saveChoice.chooseDataAuto(*this, result->allDatas, [result] { StoreDeviceIdentity(*result); });
    }
    StoreDeviceIdentity(*result);
    EventManager::RaiseAfterLoginEvent(result, false);
    StartSyncAfterLogin(*result, false);
}

void APIServerManager::LoginByFacebook() {
    // The short way needs both a live session and a stored Facebook id. If either is missing, the
    // player signs in and the profile is fetched before the login is sent.
    if (!Facebook().IsLoggedIn() || Social().fbId().empty()) {
        return Facebook().OnSignIn(Bind([this](const platform::SocialResult&) {
            StopSyncAfterSeconds();
            Facebook().OnGetFBInfo(Bind(&APIServerManager::OnFacebookProfile));
        }));
    }
    StopSyncAfterSeconds();
    DataLoginUtils::SetSyncLoginType(LoginType::kFacebook);
    SendAPILoginByFacebook();
    TrackConnectedFacebook();
}

void APIServerManager::OnFacebookProfile(const Json& profile, const std::string& error) {
    // Sync was stopped before the profile was asked for, so an incomplete profile must go through
    // OnSignInFailed, which starts it again.
    if (!error.empty() || !profile.Has("id") || !profile.Has("name")) return OnSignInFailed();
    LoginFacebookCallBack(profile);
    TrackConnectedFacebook();
}

void APIServerManager::LoginFacebookCallBack(const Json& profile) {
    StopSyncAfterSeconds();
    EventManager::RaiseBeforeLoginEvent();

    DataSocial& social = Social();
    // The id is stored first because the avatar's address below is built from it.
    social.SetFbId(JsonText(profile["id"]));
    social.SetFbName(JsonText(profile["name"]));
    if (const std::string email = JsonText(profile["email"]); !email.empty()) DataLoginUtils::SetFBEmail(email);
    social.SetFbAvatarUrl(FacebookManager::GetAvatarUrl(social.fbId()));
    social.SetFbToken(platform::SocialNetwork::Get().AccessToken());

    // Only stores the friends. Their upload waits until CheckSendFriendDataToServer runs after the
    // login.
    FetchFriends();
    SendAPILoginByFacebook();
}

void APIServerManager::LoginByApple() {
    SocialPlatformManager::Instance()->appleManager->TryQuickLogin(Bind(&APIServerManager::OnAppleSignIn));
}

void APIServerManager::OnAppleSignIn(const std::string& userId, const std::string& fullName, const std::string& token) {
    StopSyncAfterSeconds();
    if (userId.empty()) return OnSignInFailed();

    // From here on GetUserName answers with the Apple id, which is stored below before the request
    // is sent.
    DataLoginUtils::SetSyncLoginType(LoginType::kApple);
    DataSocial& social = Social();
    social.SetAppleId(userId);
    social.SetAppleName(fullName);
    social.SetAppleToken(token);
    SendAPILoginByApple();
}

// Starts the sync that both callers stopped, and reports a failed cloud login as a null result.
void APIServerManager::OnSignInFailed() {
    DoSyncAfterSeconds();
    EventManager::RaiseAfterLoginEvent(nullptr, true);
}

void APIServerManager::SendAPILoginByFacebook() {
    SendSocialLogin(APILoginByFacebook(), LoginType::kFacebook);
}

void APIServerManager::SendAPILoginByApple() {
    SendSocialLogin(APILoginByApple(), LoginType::kApple);
}

// A failed request is passed on as a null reply, so OnSocialReply handles both outcomes in one
// place.
void APIServerManager::SendSocialLogin(const APIBase& request, int loginType) {
    APIHandler::SendPost(request, Bind([this, loginType](const std::shared_ptr<APIResultBase>& reply) {
                             OnSocialReply(reply, loginType);
                         }),
                         Bind([this, loginType](int64_t, const std::string&) { OnSocialReply(nullptr, loginType); }));
}

void APIServerManager::OnSocialReply(const std::shared_ptr<APIResultBase>& reply, int loginType) {
    const auto result = std::dynamic_pointer_cast<APILoginResult>(reply);
    if (!result) {
        DoRetryLogin();
        return EventManager::RaiseAfterLoginEvent(nullptr, true);
    }
    if (result->accountDeleted == 1) return OnAccountDeleted();
    if (!result->IsUsable()) {
        // With relogin asked for, the old user id is dropped and the login repeated at once; any
        // other refusal waits for a retry.
        if (result->reloginAsNew != 1) return DoRetryLogin();
        DataLoginUtils::SetSyncUserId(0);
        return DoLogin();
    }

    AccountNotes::Follow(result->userId);
    StoreSocialProfile(*result, loginType);
    // Raised before the new user id is stored and even when a choice follows, unlike the device
    // login, which raises it only when no choice is needed.
    EventManager::RaiseAfterLoginEvent(result, true);
    if (result->showChoicePopup == 1) {
        StopSyncAfterSeconds();
        return saveChoice.chooseDataAuto(*this, result->allDatas,
                                         [result, loginType] { StoreSocialIdentity(*result, loginType); });
    }
    StoreSocialIdentity(*result, loginType);
    StartSyncAfterLogin(*result, true);
}

void APIServerManager::StartSyncAfterLogin(const APILoginResult& result, bool loginCloud) {
    // A forced push goes before a pull: if the reply sets both to 1, the device's save is sent and
    // no pull is offered. The flag is set before the sync starts, so that the next push carries
    // the whole save.
    if (result.needForcePush == 1) {
        DataLoginUtils::SetSyncAllDatas(1);
        DoSyncAfterSeconds();
        if (loginCloud) saveChoice.checkReloadData(*this);
        TrackEvent("SYNC_PUSH_DATA");
    } else if (result.needPull == 1) {
        // The repeating push is not started on this branch, since the server's copy is about to be
        // offered.
        saveChoice.showPopupSavedProgress(*this, result.allDatas);
    } else {
        DoSyncAfterSeconds();
    }
    features.makeInviteLink();
}

// Returns the device to a plain device login with no user. The device id, tokens, full name and
// referral code are not touched.
void APIServerManager::ClearLoginDatas() {
    DataLoginUtils::SetSyncLoginType(LoginType::kDevice);
    DataLoginUtils::SetSyncUserId(0);
    DataLoginUtils::SetSyncUserName("");
    DataLoginUtils::SetSyncAllDatas(0);
    DataLoginUtils::SetFBEmail("");
    DataLoginUtils::SetSyncForceLastDeviceId(0);
    DataLoginUtils::SetSyncLastTime("");
    DataLoginUtils::SetIsBanned(0);
}

void APIServerManager::SendAPIUpdatePlayerInfo() {
    if (!DataLoginUtils::IsLoginedServer()) return;
    features.refreshWeeklyEvent();
    APIHandler::SendPost(APIUpdatePlayerInfo());
}

void APIServerManager::TrackEvent(std::string_view name) {
    if (GlobalTable().enable_tracking_sync_data != 0) GameAnalyticManager::TrackEvent(name);
}
