#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

class APIBase;
struct APILoginResult;
struct APIPushDataResult;
struct APIResultBase;

// Logs the player in and out, keeps the cloud copy of the save in step with the device, and settles which of the two
// is kept when they disagree. The login is here and the pushes in server/sync/; the choice and the logout reload the
// map and reset the features, so their bodies live on the boot's floor (app/sync/). What the login gives the features,
// and the choice and the logout, are handed down to it by the boot (app/sync/api_server_manager_hand_down.cpp).
class APIServerManager : public SingletonPersistent<APIServerManager> {
    COMPONENT(APIServerManager, SingletonPersistent<APIServerManager>);

    // Logs in as last time, without asking the player anything.
    void DoLogin();
    void LoginByDevice();
    // The connect buttons.
    void LoginByFacebook();
    void LoginByApple();
    // Takes a profile with "id", "name" and perhaps "email".
    void LoginFacebookCallBack(const Json& profile);
    // The next retry waits the first delay again.
    void CancelRetryLogin() { loginRetryTimes = 0; }
    // Drops the retry that is waiting.
    void StopDoLoginAfterSeconds();
    static void DoNotifyLoginState(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    // Its body is the boot's (app/sync/); the login window calls it through `logOut`.
    void DoLogOut();
    static void ClearLoginDatas();
    static void SendAPIUpdatePlayerInfo();

    // Starts and stops the repeating push.
    void DoSyncAfterSeconds();
    void StopSyncAfterSeconds();
    void DoSyncData();
    // Forget a pending retry and its count.
    void ResetRetryPushData();
    void CancelRetryPushData();

    // The save choice, whose bodies are the boot's (app/sync/) but for InvokeDoChooseData; the login and the pushes
    // call it through `saveChoice`. Keeps the copy with more progress.
    void DoChooseDataAuto(const std::string& snapshot, Action firstStep, Action serverStep = nullptr);
    // These let the player choose.
    void DoMultipleDeviceLogin(const std::string& snapshot, const std::optional<Json>& replyData, int userId,
                               Action localStep, Action serverStep);
    void DoChooseData(const std::string& snapshot, const std::optional<Json>& replyData, Action firstStep, int userId,
                      Action localStep, Action serverStep);
    // These take the server's copy: as the configuration says, after a notice, and at once.
    void DoShowPopupSavedProgress(const std::string& snapshot);
    void DoCheckPopupNeedPull(const std::string& snapshot);
    void DoCheckPopupNeedPull2(const std::string& snapshot);
    // Reloads the map when the save is of another economy than the loaded tables.
    void DoCheckReloadData();
    // Runs the choice or pull that was held back while the game loaded; each loaded scene calls it.
    void InvokeDoChooseData();
    void SetChooseDataVariable() { IsChooseData = true; }
    void ResetChooseDataVariable() { IsChooseData = false; }

    // What a login gives the features, each called where the login reaches that moment. One that was not handed down
    // does nothing; without the first the name counts as never given here.
    struct Features {
        // Whether the player gave the name on this device, which the server's name must not replace.
        std::function<bool()> userChangedName;
        // Sends the name and avatar kept on the device to the server.
        Callback<const std::string& /*name*/, int /*avatarId*/, const std::string& /*avatarUrl*/> pushProfile;
        // Counts the Facebook connection toward the daily quests.
        Action countFacebookConnected;
        // Tells the server who invited the player, at the account's first Facebook login.
        Action reportInviter;
        // Makes and keeps the player's invite link, after a login that needed no choice.
        Action makeInviteLink;
        // Fetches this week's event again, before the player's info is sent.
        Action refreshWeeklyEvent;
        // Forgets the save and the login of an account that another device deleted, then hides the lessons, before
        // the deletion's window opens.
        Action forgetAccount;
        Action hideLessons;
    };
    static inline Features features;

    // The members of the save choice that the login and the pushes call, handed down by the boot; one that was not
    // handed down does nothing.
    struct SaveChoice {
        // DoChooseDataAuto(snapshot, firstStep).
        Callback<APIServerManager&, const std::string&, Action> chooseDataAuto;
        // DoMultipleDeviceLogin(snapshot, replyData, userId, localStep, serverStep).
        Callback<APIServerManager&, const std::string&, const std::optional<Json>&, int, Action, Action>
            multipleDeviceLogin;
        // DoShowPopupSavedProgress(snapshot).
        Callback<APIServerManager&, const std::string&> showPopupSavedProgress;
        // DoCheckReloadData().
        Callback<APIServerManager&> checkReloadData;
    };
    static inline SaveChoice saveChoice;
    // DoLogOut, for the login window; one that was not handed down does nothing.
    static inline Callback<APIServerManager&> logOut;

    bool ENABLE = true;
    // A save choice is waiting for the player.
    bool IsChooseData = false;
    Action doChooseDataCb;
    static inline std::string userType;
    static inline int sync_other_device = 0;
    static inline const engine::FreshStart::Keep atLaunch{features, saveChoice, logOut, userType, sync_other_device};

protected:
    void Start() override;

private:
    // What a push took on, which is what its acknowledgement may clear.
    struct Push {
        bool wholeSave = false;
        int wholeSaveDemands = 0;
        int session = 0;
    };

    void SendAPILoginByFacebook();
    void SendAPILoginByApple();
    void SendSocialLogin(const APIBase& request, int loginType);
    void OnFacebookProfile(const Json& profile, const std::string& error);
    void OnAppleSignIn(const std::string& userId, const std::string& fullName, const std::string& token);
    void OnSignInFailed();
    void OnDeviceReply(const std::shared_ptr<APIResultBase>& reply);
    void OnSocialReply(const std::shared_ptr<APIResultBase>& reply, int loginType);
    void StartSyncAfterLogin(const APILoginResult& result, bool loginCloud);
    void DoRetryLogin();
    static void TrackEvent(std::string_view name);

    void SendAPIPushData(bool wholeSave, bool forced);
    void OnPushEnded(const Push& push, const std::shared_ptr<APIResultBase>& reply);
    void OnPushAccepted(const Push& push, const APIPushDataResult& result);
    void DoRetryPushData();

    enum class Step;
    using Steps = std::vector<Step>;
    bool RefuseUnreadable(const std::string& snapshot);
    void RunOrDefer(bool waitOnTitle, Action step);
    void BeginChoice();
    void RunSteps(const Steps& steps, const std::string& snapshot = {});
    void RunStep(Step step, const std::string& snapshot);
    void Pull(const std::string& snapshot);
    void TakeServerCopy(const std::string& snapshot);
    void KeepLocalByHand();

    bool isRetryPushData = false;
    int loginRetryTimes = 0;
    int pushDataRetryTimes = 0;
    int pushesInFlight = 0;
    // Grows whenever pushing stops, which tells the replies to earlier pushes apart.
    int session = 0;
};
