#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "events/popups/event_popup_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "level/play/gameplay_manager.h"
#include "platform/social_network.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/login/login_requests.h"
#include "server/sync/account_notes.h"
#include "server/sync/data_sync_utils.h"
#include "shop/store/store_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

using Gameplay::GameplayManager;

void APIServerManager::DoLogOut() {
    // Nothing that was meant for the old account may reach the new one.
    IsChooseData = false;
    doChooseDataCb = nullptr;
    StopSyncAfterSeconds();
    DataSyncUtils::ClearSyncDatas();

    if (DataLoginUtils::SyncLoginType() == LoginType::kFacebook) platform::SocialNetwork::Get().LogOut();
    // The tokens are erased below; the server's session must end with them, or they would still open the account.
    const bool hadSession = !DataLoginUtils::RefreshToken().empty();
    const APIUserLogout endSession;
    AccountNotes::HoldAside();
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

    // The new login waits for the old session's end, so that it finds the device free and keeps its id.
    if (hadSession) {
        APIHandler::SendPost(endSession, Bind([this](const std::shared_ptr<APIResultBase>&) { DoLogin(); }),
                             Bind([this](int64_t, const std::string&) { DoLogin(); }));
    } else {
        DoLogin();
    }
    StoreController::ResetRecommendTab();
    if (const auto audio = AudioManager::Instance()) audio->StopAllMusicForce();
    EventPopupManager::Instance()->ClearAllEventPoupData();
}
