#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

class APIBase;
struct APILoginResult;
struct APIPushDataResult;
struct APIResultBase;

// Logs the player in and out, keeps the cloud copy of the save in step with the device, and settles which of the two
// is kept when they disagree. The login hands its answer to the features, and the choice and the logout reload the
// map and reset them, so their bodies live on the boot's floor (app/sync/); the pushes stay in server/sync/.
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
    void DoLogOut();
    static void ClearLoginDatas();
    static void SendAPIUpdatePlayerInfo();

    // Starts and stops the repeating push.
    void DoSyncAfterSeconds();
    void StopSyncAfterSeconds();
    void DoSyncData();

    // Keeps the copy with more progress.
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
    // Runs the choice or pull that was held back while the game loaded.
    void InvokeDoChooseData();
    void SetChooseDataVariable() { IsChooseData = true; }
    void ResetChooseDataVariable() { IsChooseData = false; }

    bool ENABLE = true;
    // A save choice is waiting for the player.
    bool IsChooseData = false;
    Action doChooseDataCb;
    static inline std::string userType;
    static inline int sync_other_device = 0;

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
