/*
 * Settles which save survives a sync, this device's or the cloud snapshot. A snapshot is first
 * checked with RefuseUnreadable; then RunOrDefer acts at once, or keeps the action in
 * doChooseDataCb while the game is loading. Only the short path in DoShowPopupSavedProgress skips
 * that wait. The winner is found by comparison, by the player on a choice screen, or by pulling
 * the cloud copy outright, and the result is carried out as a list of Steps in order. BeginChoice
 * opens a choice and ResetChooseDataVariable closes it.
 */
#include "app/boot/game_start_point.h"
#include "app/loading/loading_controller.h"
#include "app/loading/scene_loading_handle.h"
#include "app/map/topbar_map.h"
#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/achievements/achievement_manager.h"
#include "server/api/global_table.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/sync/choose_data_controller.h"
#include "server/sync/data_sync_utils.h"
#include "server/sync/storage_data.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/store/store_controller.h"
#include "social/invites/invite_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/ui_focus_helper.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;

// Every way of keeping or replacing the save is a sequence of these.
enum class APIServerManager::Step {
    PauseLevel,
    StopTitleMusic,
    StopMusic,
    ReloadMap,
    ApplySnapshot,
    LeaveLevel,
    RetestAchievements,
    ClearChanges,
    ForceNextPush,
    StartPushing,
    CloseWindows,
    RefreshTopBar,
    ResetStoreTab,
    NoteRestaurant,
    ResetRestaurantOnNewEconomy,
    AnnounceServerCopy,
    AnnounceLocalCopy,
    ResetGemPackEffect,
    RequestInviteLink,
    ResetAutoLevel,
};

namespace {

bool HasEconomyChanged() {
    // A missing config manager counts as no change, so this can be asked before the manager
    // exists.
    return GameConfigManager::IsInstanced() && !GameConfigManager::Instance()->IsReadConfigOk();
}

bool IsLoading() {
    const auto boot = GameStartPoint::Instance();
    return GameUtils::InSceneDownloadData() || LoadingController::Instance() || (boot && boot->IsFirstTimeUser);
}

void LoadMap() {
    PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_MAP);
}

void HideTutorial() {
    if (const auto focus = UIFocusHelper::Instance()) focus->HideForcus();
    Gameplay::TutorialManager::Hide();
}

void TellLevel(bool local, bool loadMap) {
    if (const auto level = GameplayManager::Instance()) level->OnSync(local, loadMap);
}

void Announce(bool chooseLocal) {
    EventManager::RaiseAfterChooseDataEvent();
    EventManager::RaiseAfterChooseDataEvent2(chooseLocal);
}

void TrackChoice(std::string_view name) {
    GameAnalyticManager::TrackEvent(name, {{"gem", DataManager::GetDataCurrency()->Gems()}});
}

// Takes the two summaries now, and gives the action that shows them.
Action PrepareChoiceScreen(const std::string& snapshot, const std::optional<Json>& replyData, int userId,
                           Action chooseLocal, Action chooseServer) {
    // Both summaries are held by value, so the screen can open later without the snapshot, even if
    // RunOrDefer holds it back.
    return [=, local = DataSyncUtils::GetLocalStorageData(),
            server = DataSyncUtils::GetServerStorageData(snapshot, replyData)] {
        if (const auto screen = PopupManager::Open<ChooseDataController>(UIConstants::UIChooseData)) {
            screen->Init(local, server, userId);
            screen->InitEvents(chooseLocal, chooseServer);
        }
    };
}

void ShowUnavoidable(MessageBoxData message) {
    message.hideCloseBtn = message.hideOutSideBtn = message.uiTopLayer = true;
    // Its own suffix keeps it from taking over a message that is already open.
    UIUtils::ShowMsgBox(message, "Sync");
}

}  // namespace

// The order of the list matters, as a step works on what the ones before it left. The snapshot is
// used by ApplySnapshot alone, so lists without that step can leave it out.
void APIServerManager::RunSteps(const Steps& steps, const std::string& snapshot) {
    for (const Step step : steps) RunStep(step, snapshot);
}

void APIServerManager::RunStep(Step step, const std::string& snapshot) {
    using enum Step;
    switch (step) {
        case PauseLevel:
            if (const auto level = GameplayManager::Instance()) level->OnShowSyncPopup();
            return;
        case StopTitleMusic:
            if (const auto title = AudioController::Instance()) title->StopMusic();
            return;
        case StopMusic:
            if (const auto audio = AudioManager::Instance()) audio->StopAllMusicForce();
            return;
        case ReloadMap:
            // A level being played is not replaced by the map here; LeaveLevel tells it of the
            // change instead.
            if (GameUtils::InSceneGamePlay()) return;
            HideTutorial();
            return LoadMap();
        case ApplySnapshot:
            return DataSyncUtils::SaveData(snapshot);
        case LeaveLevel:
            return TellLevel(false, false);
        case RetestAchievements:
            return AchievementManager::CheckResetDateTimeAchievement(-1, false);
        case ClearChanges:
            return DataSyncUtils::ClearSyncDatas();
        case ForceNextPush:
            return DataLoginUtils::SetSyncForceLastDeviceId(1);
        case StartPushing:
            return DoSyncAfterSeconds();
        case CloseWindows:
            PopupManager::Instance()->ClearAllPopWindows();
            return UIUtils::ClearAllGiftBox();
        case RefreshTopBar:
            if (const auto topBar = TopbarMap::Instance()) topBar->OnSetDataUI();
            return;
        case ResetStoreTab:
            return StoreController::ResetRecommendTab();
        case NoteRestaurant:
            // This reads the save, so it has to follow ApplySnapshot, or it would note the
            // restaurant of the old copy.
            DataSyncUtils::sycnResId = DataManager::GetNewestResId();
            return;
        case ResetRestaurantOnNewEconomy:
            if (HasEconomyChanged()) GameplayManager::CurrentRestaurant = 1;
            return;
        case AnnounceServerCopy:
            return Announce(false);
        case AnnounceLocalCopy:
            return Announce(true);
        case ResetGemPackEffect:
            GemPackManager::needPlayEffect = false;
            return;
        case RequestInviteLink:
            return InviteManager::NeedCreateAndSaveInviteLink();
        case ResetAutoLevel:
            return APIItemMapSupport::ResetCacheAutoLevel();
    }
}

// Runs the step now or keeps it for after the loading. There is room for one: a second deferred
// step replaces the first. With waitOnTitle the start scene counts as a reason to wait too;
// without it the step may run there.
void APIServerManager::RunOrDefer(bool waitOnTitle, Action step) {
    if (IsLoading() || (waitOnTitle && GameUtils::InSceneStartGame())) {
        doChooseDataCb = std::move(step);
    } else {
        step();
    }
}

// Going on would end in a forced push of this device's save over a cloud copy that may hold far more.
bool APIServerManager::RefuseUnreadable(const std::string& snapshot) {
    if (DataSyncUtils::IsReadableSnapshot(snapshot)) return false;
    Log::Error("The cloud save cannot be read; syncing stops until the next login");
    // Stopped at once and not in the deferred part, so no push starts while the message waits for
    // the loading to end.
    StopSyncAfterSeconds();
    RunOrDefer(false, [] {
        ShowUnavoidable({.title = "Server/unreadable_title", .message = "Server/unreadable", .yesText = "OK"});
    });
    return true;
}

// Marks a choice as open and pauses a running level. The caller must see that
// ResetChooseDataVariable runs when a copy is chosen.
void APIServerManager::BeginChoice() {
    SetChooseDataVariable();
    EventManager::RaiseBeforeChooseDataEvent();
    RunSteps({Step::PauseLevel});
}

void APIServerManager::TakeServerCopy(const std::string& snapshot) {
    using enum Step;
    // The snapshot is written before the steps that depend on the save: the achievements are
    // tested, the top bar refreshed and the newest restaurant noted on the new data. The recorded
    // changes are cleared before pushing starts again, so that none from the replaced save are
    // left to send.
    RunSteps({StopMusic, ReloadMap, ForceNextPush, ApplySnapshot, LeaveLevel, RetestAchievements, ClearChanges,
              StartPushing, CloseWindows, RefreshTopBar, ResetStoreTab, NoteRestaurant, ResetRestaurantOnNewEconomy,
              AnnounceServerCopy, ResetGemPackEffect, RequestInviteLink, ResetAutoLevel},
             snapshot);
}

void APIServerManager::DoChooseDataAuto(const std::string& snapshot, Action firstStep, Action serverStep) {
    using enum Step;
    if (RefuseUnreadable(snapshot)) return;
    RunOrDefer(true, [=, this] {
        // Both callbacks run before the saves are compared, so they run whichever copy wins.
        firstStep();
        serverStep();
        BeginChoice();
        ResetChooseDataVariable();

        const bool serverHigher = DataSyncUtils::IsServerDataHigher(snapshot);
        if (serverHigher) {
            TakeServerCopy(snapshot);
        } else {
            RunSteps({StopMusic, ForceNextPush, NoteRestaurant, AnnounceLocalCopy, StartPushing});
            // Keeping the local save applies no snapshot, so a changed economy is dealt with here
            // by a reload.
            DoCheckReloadData();
        }
        // One event name serves both outcomes: is_server_data tells them apart, and the gems are
        // read after the chosen copy is in place.
        GameAnalyticManager::TrackEvent(
            "SYNC_CHOOSE_SERVER", {{"gem", DataManager::GetDataCurrency()->Gems()}, {"is_server_data", serverHigher}});
    });
}

void APIServerManager::DoMultipleDeviceLogin(const std::string& snapshot, const std::optional<Json>& replyData,
                                             int userId, Action localStep, Action serverStep) {
    using enum Step;
    if (RefuseUnreadable(snapshot)) return;
    // The two answers copy the snapshot and the callbacks, because the player may answer long
    // after this method has returned.
    const Action chooseLocal = Bind([=, this] {
        localStep();
        ResetChooseDataVariable();
        RunSteps({ForceNextPush, ClearChanges, StartPushing});
        // From the download scene the game has to go on to the map; elsewhere the player stays in
        // place, since the data did not change.
        if (GameUtils::InSceneDownloadData()) LoadMap();
        TellLevel(true, false);
        RunSteps({NoteRestaurant, AnnounceLocalCopy});
        TrackChoice("SYNC_MULTIPLE_CHOOSE_LOCAL");
    });
    const Action chooseServer = Bind([=, this] {
        serverStep();
        ResetChooseDataVariable();
        // The same order as TakeServerCopy, but without the restaurant reset, the gem pack effect,
        // the invite link and the auto level.
        RunSteps({StopMusic, ReloadMap, ForceNextPush, ApplySnapshot, LeaveLevel, RetestAchievements, ClearChanges,
                  StartPushing, CloseWindows, RefreshTopBar, ResetStoreTab, NoteRestaurant, AnnounceServerCopy},
                 snapshot);
        TrackChoice("SYNC_MULTIPLE_CHOOSE_SERVER");
    });
    // PrepareChoiceScreen runs in the capture, before any waiting; showScreen runs only when the
    // player accepts the message, and the other answer logs out.
    RunOrDefer(true, [this, showScreen = PrepareChoiceScreen(snapshot, replyData, userId, chooseLocal, chooseServer)] {
        BeginChoice();
        ShowUnavoidable({.title = "title_sync_2_device",
                         .message = "multi_device_login_msg",
                         .yesText = "OK",
                         .noText = "Log_Out",
                         .chooseYes = showScreen,
                         .chooseNo = Bind(&APIServerManager::DoLogOut)});
    });
}

void APIServerManager::DoChooseData(const std::string& snapshot, const std::optional<Json>& replyData, Action firstStep,
                                    int userId, Action localStep, Action serverStep) {
    if (RefuseUnreadable(snapshot)) return;
    // firstStep runs inside either answer and not on arrival, so it waits until the player has
    // chosen.
    const Action chooseLocal = Bind([=, this] {
        firstStep();
        localStep();
        ResetChooseDataVariable();
        KeepLocalByHand();
        TrackChoice("SYNC_CHOOSE_LOCAL");
    });
    const Action chooseServer = Bind([=, this] {
        firstStep();
        serverStep();
        ResetChooseDataVariable();
        TakeServerCopy(snapshot);
        TrackChoice("SYNC_CHOOSE_SERVER");
    });
    RunOrDefer(true, [this, showScreen = PrepareChoiceScreen(snapshot, replyData, userId, chooseLocal, chooseServer)] {
        BeginChoice();
        showScreen();
    });
}

// Keeps this device's save after the player chose it. The download scene goes on to the map. Under
// a changed economy the restaurant is reset and the windows close, but the map is reloaded only
// from the map itself; a running level gets loadMap through TellLevel. In other cases the player
// stays in place.
void APIServerManager::KeepLocalByHand() {
    using enum Step;
    const bool loadMap = HasEconomyChanged();
    if (GameUtils::InSceneDownloadData()) {
        SceneLoadingHandle::Instance()->LoadToSceneMap(true);
    } else if (loadMap && (GameUtils::InSceneMap() || GameUtils::InSceneGamePlay())) {
        DataSyncUtils::sycnResId = 1;
        RunSteps({ResetRestaurantOnNewEconomy, ResetAutoLevel});
        if (GameUtils::InSceneMap()) {
            RunSteps({StopMusic});
            LoadMap();
        }
        RunSteps({CloseWindows, RefreshTopBar});
    }
    TellLevel(true, loadMap);
    RunSteps({ForceNextPush, ClearChanges, StartPushing, NoteRestaurant, RequestInviteLink, AnnounceLocalCopy});
}

void APIServerManager::DoShowPopupSavedProgress(const std::string& snapshot) {
    using enum Step;
    // With the setting on, the full pull runs and may wait for the loading. With it off, the
    // snapshot is written and pushing restarted at once, with no reload and no announcement.
    if (GlobalTable().enable_saved_progress_popup) return DoCheckPopupNeedPull2(snapshot);
    if (!RefuseUnreadable(snapshot)) RunSteps({ApplySnapshot, ClearChanges, StartPushing}, snapshot);
}

void APIServerManager::DoCheckPopupNeedPull(const std::string& snapshot) {
    if (RefuseUnreadable(snapshot)) return;
    RunOrDefer(false, [this, snapshot] {
        RunSteps({Step::PauseLevel});
        // The message has one answer, so the player confirms the pull and is not offered a way to
        // decline it.
        ShowUnavoidable({.title = "save_progress_title",
                         .message = "save_progress_content",
                         .yesText = "save_progress_ok_button",
                         .chooseYes = Bind([this, snapshot] { Pull(snapshot); })});
        TrackEvent("SYNC_PULL_DATA_POPUP");
    });
}

void APIServerManager::DoCheckPopupNeedPull2(const std::string& snapshot) {
    if (RefuseUnreadable(snapshot)) return;
    RunOrDefer(false, [this, snapshot] {
        RunSteps({Step::PauseLevel});
        Pull(snapshot);
        TrackEvent("SYNC_PULL_DATA_POPUP");
    });
}

void APIServerManager::Pull(const std::string& snapshot) {
    using enum Step;
    // Unlike TakeServerCopy, this also stops the title's music, and it leaves CurrentRestaurant
    // alone even under a changed economy.
    RunSteps({ReloadMap, StopTitleMusic, StopMusic, ApplySnapshot, ClearChanges, ForceNextPush, StartPushing,
              LeaveLevel, RetestAchievements, CloseWindows, RefreshTopBar, ResetStoreTab, NoteRestaurant,
              AnnounceServerCopy, ResetGemPackEffect, RequestInviteLink, ResetAutoLevel},
             snapshot);
    TrackEvent("SYNC_PULL_DATA");
}

void APIServerManager::DoCheckReloadData() {
    using enum Step;
    if (!HasEconomyChanged()) return;
    RunOrDefer(false, [this] {
        // The save stays as it is: the list has neither ApplySnapshot nor StartPushing, and only
        // makes the game show its data afresh.
        RunSteps({PauseLevel, ReloadMap, StopTitleMusic, StopMusic, LeaveLevel, RetestAchievements, CloseWindows,
                  RefreshTopBar, ResetGemPackEffect, ResetStoreTab, NoteRestaurant, AnnounceServerCopy,
                  ResetAutoLevel});
    });
}
