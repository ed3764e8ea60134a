/*
 * Builds the gem tab from the pack table, refreshes its prices on purchase events and animates its
 * rows away at closing. Init must supply the store before InitItem, which otherwise returns
 * without making rows. Each row is held both here and in the store's listIAPItem, so Dispose
 * empties both lists.
 */
#include "shop/store/iap_controller.h"

#include "data/config/game_config_manager.h"
#include "shop/purchases/iap_manager.h"
#include "shop/store/iap_item.h"
#include "shop/store/store_controller.h"
#include "shop/store/table_iap.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(IAPController, time_delay_show_item, time_delay_hide_item, canvasGroup, scrollRect);

void IAPController::Start() {
    IAPManager::onIAPEvent.Add(this, &IAPController::UpdatePrice);
}

void IAPController::InitItem() {
    const auto& table = GameConfigManager::Instance()->tableIAP;
    if (!storeController || !table) return;
    for (int i = 0; i < Count(table->datas); ++i) {
        const IAPItemCfg& row = table->datas[i];
        const Ref<IAPItem> item = Instantiate(storeController->iapItem, scrollRect->content)->GetComponent<IAPItem>();
        // SetDelayShow reads the delay when called, so it is set first. Activation below starts no
        // second timer, since the row still counts as not yet shown.
        item->time_delay_show = time_delay_show_item * static_cast<float>(i);
        item->SetDelayShow();
        UIUtils::Reset(item->node());
        item->SetActive(true);
        // UpdateUI returns early without the config and price that Init stores.
        item->Init(row, IAPManager::GetIAPData(row.productId), storeController);
        item->UpdateUI();
        // Each row shows what its name makes it: the free gem and the offer wall have looks of their own.
        item->IsViewMore(false);
        listItem.push_back(item);
        storeController->listIAPItem.push_back(item);
    }
    Layout::Rebuild(*scrollRect->content);
    scrollRect->SetHorizontalPosition(0);
    IsInit = true;
}

void IAPController::UpdatePrice() {
    for (const Ref<IAPItem>& item : listItem) {
        if (item) item->UpdatePrice();
    }
}

void IAPController::PlayAnimShow() {
    canvasGroup->alpha = 0.6f;
    Tween::FadeGroup(canvasGroup, 1, 0.35f).SetRealTime().SetTarget(this);
}

void IAPController::PlayAnimHide(Action onFinish) {
    for (int fromLast = 0; fromLast < Count(listItem); ++fromLast) {
        IAPItem& item = *listItem[Count(listItem) - 1 - fromLast];
        // The last row goes first: with four rows and a step of 0.05, the first row waits 0.15
        // seconds.
        item.time_delay_hide = time_delay_hide_item * static_cast<float>(fromLast);
        item.DelayHide();
    }
    // The store sets this wait; it does not grow with the number of rows, so onFinish may run
    // before a long list has left.
    const float wait = storeController ? storeController->time_delay_iap : 0;
    UIUtils::DelayCall(wait, std::move(onFinish)).SetTarget(this);
}

void IAPController::Dispose() {
    PlayAnimHide([this] {
        listItem.clear();
        if (storeController) storeController->listIAPItem.clear();
        UIUtils::Destroy(scrollRect->content);
    });
}
