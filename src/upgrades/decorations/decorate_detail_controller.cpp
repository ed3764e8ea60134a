/*
 * Shows the chosen decoration and sells it. Show keeps a copy of the row, and the buy button later
 * works from that copy. A purchase compares the prices with the shared gems and with the coins of
 * the window's current restaurant, takes payment, and then records the bought level in that
 * restaurant's decorations. The window has to set `controller` first.
 */
#include "upgrades/decorations/decorate_detail_controller.h"

#include "data/currency/data_currency.h"
#include "data/records/data_decorate.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "upgrades/decorations/decorate_controller.h"
#include "upgrades/decorations/decorate_cost_controller.h"

COMPONENT_FIELDS(DecorateDetailController, costController, btnBuy, btnRush, imgItem, txtName);

// The rush button is left unwired: rushing a decoration does nothing.
void DecorateDetailController::Awake() {
    Base::Awake();
    btnBuy->onClick.Add(this, &DecorateDetailController::OnClickBtnBuy);
}

void DecorateDetailController::Show(const DecorateData& row, const Sprite& picture) {
    currentData = row;
    imgItem->sprite = picture;
    txtName->SetText(row.name);
    I18nExtension::SetTextI18n(txtName, row.name);
    costController->Init(row);
}

void DecorateDetailController::OnClickBtnBuy() {
    if (!currentData || !controller) return;
    DataRestaurant& restaurant = *DataManager::GetDataRes(controller->currentResId);
    DataCurrency& currency = *DataManager::GetDataCurrency();
    // Each price is taken that can be paid; with neither, nothing is sold.
    const bool gems = currency.Gems() >= currentData->costGem;
    // At 5 gems and 100 coins, a player holding 5 gems and 40 coins pays the gems alone and still
    // gets the decoration.
    const bool coins = restaurant.Coins() >= currentData->costCoin;
    if (!gems && !coins) return;
    if (gems && currentData->costGem > 0) {
        currency.CostGem(currentData->costGem, {});
    }
    if (coins && currentData->costCoin > 0) {
        DataManager::AddRestaurantCoins(controller->currentResId, -currentData->costCoin, {});
    }
    // The changes are made on a local record, so the purchase is kept only once SetDecorateData
    // puts it back.
    ModelDecorateData record = restaurant.dataDecorate->GetDecorateData(currentData->id);
    record.SetSubData({.level = currentData->level,
                       .time = DateTimeUtils::ToStringFormatExact(TimeUtils::GetAntiCheatTime()),
                       .eff = 0});
    restaurant.dataDecorate->SetDecorateData(record);
}
