#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "server/network/internet_reachability_verifier.h"
#include "ui/facade/game_hub_view.h"
#include "ui/message_box/message_box_data.h"
#include "ui/notifications/local_notification_enum.h"

struct APIResultBase;
class INotificationListener;

// Handles what belongs to the whole run rather than to one screen: the heartbeat, focus and its reminders, the back
// key and the exit, deep links, the file of server addresses, the tester check, and the reactions to the account. The
// features reach it through `GameHubView`, which it answers and which holds the one-way reports.
class GameManager : public SingletonPersistent<GameManager>, public GameHubView {
    COMPONENT(GameManager, SingletonPersistent<GameManager>);

    static constexpr const char* SERVER_CONFIG_NAME = "utc_config_v2";
    static constexpr const char* SERVER_CONFIG_FILE_NAME = "utc_config_v2.json";

    // Applies the cached file of server addresses; a missing or unreadable file changes nothing.
    static void ParseRemoteServerFile();
    // Downloads the file again, and keeps it only when it reads as addresses.
    void FetchRemoteServerFile();

    // Records the action that a link asks for; screens consume it. A malformed link changes only `deeplinkURL`.
    void OnDeepLinkActivated(const std::string& url);
    bool IsDeepLinkForThisAction(DEEP_LINK_ACTION action) const override { return deepLinkAction == action; }
    void ResetDeepLinkData() override;

    void NeedCheckTesterDevice();
    // The tester check's answer: whether the server marks this device a tester's.
    static void OnTesterAnswer(bool isTester);
    // Creates the developer cheat canvas once, and shows it. Hiding is not its business.
    void UpdateCheatCanvas(bool show);
    void LoadBuildInfo();

    void ScheduleNotification();
    void CheckGemPackNotification();

    // The orderly exit; a second request while one is under way is ignored.
    void TryQuitApp();
    void InvokeCheckCountDown();

    std::string lastActiveScene;
    MessageBoxData msgBoxData;
    bool quitConfirm = false;
    bool isQuiting = false;
    std::string deeplinkURL;
    DEEP_LINK_ACTION deepLinkAction = DEEP_LINK_ACTION::NONE;
    RoutineHandle storeNewReward;
    Ref<Node> uiCheatCanvas;
    Ref<Node> uiCheatCanvasParent;
    Shared<INotificationListener> notificationListener;
    // The reminder that opened the app, if one did.
    LocalNotificationEnum openedByNotification = LocalNotificationEnum::UnKnown;

    static inline bool IsTester = false;
    static inline const engine::FreshStart::Keep atLaunch{IsTester};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void BuildQuitConfirmation();
    void Subscribe();
    Routine IEUpdateLastActiveTime();
    Routine CheckCountDown();

    void OnBackKey();
    bool CanAskToQuit() const;
    void AskToQuit();
    void StayInGame();
    void Leave();
    Routine QuitWhenUnloaded();

    void OnAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void OnAfterChooseDataEvent();
    void OnAfterChooseDataEvent2(bool chooseLocal);
    void OnLogOutEvent();
    void OnSceneLoaded(const std::string& sceneName);
    void OnNetworkChanged(InternetReachabilityVerifier::Status status);
};
