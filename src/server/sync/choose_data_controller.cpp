/*
 * Fills the two panels of the save choice and runs the step of the one the player picks. Init sets
 * the texts and pictures, and InitEvents ties each button to its step; both buttons share chosen_,
 * so a single pick counts.
 */
#include "server/sync/choose_data_controller.h"

#include "server/sync/storage_data.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(ChooseStorageDataItem, txtDeviceName, txtLastTimeSync, txtPlayerGem, txtRestaurant, txtCoin, txtLevel,
                 imgIcon, imgGem, btnChoose);
COMPONENT_FIELDS(ChooseDataController, localDataItemUI, serverDataItemUI, txtUserId);

void ChooseDataController::Init(const StorageData& local, const StorageData& server, int userId) {
    SetData(local, *localDataItemUI);
    SetData(server, *serverDataItemUI);
    txtUserId->SetText(Format("UserId : {}", userId));
}

void ChooseDataController::SetData(const StorageData& data, ChooseStorageDataItem& panel) {
    panel.txtDeviceName->SetText(data.deviceName);
    panel.txtLastTimeSync->SetText(data.lastTimeSync);
    panel.txtPlayerGem->SetText(std::to_string(data.playerGem));
    panel.txtRestaurant->SetText(I18nExtension::GetTextI18n(Format("REST_NAME_{}", data.resId)));
    panel.txtCoin->SetText(std::to_string(data.coins));
    panel.txtLevel->SetText(Format("{} {}", I18nExtension::GetTextI18n("level"), data.levelId));
    // The icon keeps its present picture when there is no coin picture for this restaurant.
    if (const Sprite coin = Sprite::Find(Format("common/coin{}", data.resId))) panel.imgIcon->sprite = coin;
    panel.imgGem->sprite = Sprite::Find("common/Gem");
}

void ChooseDataController::InitEvents(Action localStep, Action serverStep) {
    // Lets a window that is set up again take a new pick.
    chosen_ = false;
    BindChoice(*localDataItemUI->btnChoose, localStep);
    BindChoice(*serverDataItemUI->btnChoose, serverStep);
}

void ChooseDataController::BindChoice(Button& button, Action step) {
    // Without this, a second InitEvents would leave the earlier step on the button as well.
    button.onClick.Clear();
    button.onClick.Add(this, [this, step] {
        // The other button can still be hit while the window closes.
        if (std::exchange(chosen_, true)) return;
        step();
        // The step may already have released the window, which must not be closed then.
        if (!IsReleased()) OnClickBtnClose();
    });
}
