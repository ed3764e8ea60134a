#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "events/popups/event_popup_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "level/play/gameplay_manager.h"
#include "platform/social_network.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/sync/account_notes.h"
#include "server/sync/data_sync_utils.h"
#include "shop/store/store_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

using Gameplay::GameplayManager;

void APIServerManager::DoLogOut() {
    IsChooseData = false;
    // A choice step of the old account that waits for a load would otherwise run on the new save when the map loads.
    doChooseDataCb = nullptr;
    if (DataLoginUtils::SyncLoginType() == LoginType::kFacebook) platform::SocialNetwork::Get().LogOut();
    AccountNotes::HoldAside();
    // The changes waiting for the push carry the old account's values; the new account's first push must not send them.
    DataSyncUtils::ClearSyncDatas();
    DataSyncUtils::DeleteAllKeyWithIgnore();
    ClearLoginDatas();
    DataSyncUtils::ReloadGameDatas();
    EventManager::RaiseLogoutEvent();

    GameplayManager::CurrentRestaurant = 1;
    if (!GameUtils::InSceneDownloadData()) {
        if (const auto topBar = UITopbarManager::Instance()) topBar->HideTopbarMap();
        PopupManager::Instance()->ClearAllPopWindows();
    }
    if (const auto level = GameplayManager::Instance()) level->OnSync(false, false);
    UIUtils::ClearAllGiftBox();
    if (!GameUtils::InSceneGamePlay()) PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_MAP);
    StopSyncAfterSeconds();
    DoLogin();
    StoreController::ResetRecommendTab();
    if (const auto audio = AudioManager::Instance()) audio->StopAllMusicForce();
    EventPopupManager::Instance()->ClearAllEventPoupData();
}
