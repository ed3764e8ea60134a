#include "account/ui_delete_succced.h"

#include "engine/scene/lifecycle.h"
#include "server/login/api_server_manager.h"
#include "server/sync/account_notes.h"
#include "server/sync/data_sync_utils.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIDeleteSuccced, btnNewGame, btnExit);

void UIDeleteSuccced::Start() {
    Base::Start();
    btnNewGame->onClick.Add(this, &UIDeleteSuccced::OnClickNewGame);
    btnExit->onClick.Add(this, &UIDeleteSuccced::OnClickExit);
}

void UIDeleteSuccced::ClearLocal() {
    AccountNotes::Forget();
    DataSyncUtils::DeleteAllKeyWithIgnore();
    APIServerManager::ClearLoginDatas();
}

void UIDeleteSuccced::ForgetAccount() {
    if (const auto manager = APIServerManager::Instance()) manager->StopSyncAfterSeconds();
    DataSyncUtils::ClearSyncDatas();
    ClearLocal();
    // The stores write their whole records at their next change: what they hold must be the cleared save.
    DataSyncUtils::ReloadGameDatas();
}

void UIDeleteSuccced::OnClickNewGame() {
    chooseAnAction = true;
    APIServerManager::Instance()->DoLogOut();
}

void UIDeleteSuccced::OnClickExit() {
    chooseAnAction = true;
    ClearLocal();
    Lifecycle::RequestQuit();
}

void UIDeleteSuccced::OnDestroy() {
    // The account is gone on the server: a save left behind would belong to no one.
    if (!chooseAnAction) ClearLocal();
    Base::OnDestroy();
}
