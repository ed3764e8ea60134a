#include "upgrades/decorations/decorate_detail_controller.h"

#include "data/currency/data_currency.h"
#include "data/records/data_decorate.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/wire_button.h"
#include "upgrades/decorations/decorate_controller.h"
#include "upgrades/decorations/decorate_cost_controller.h"

namespace {

bool IsBought(int restId, const DecorateData& row) {
    const ModelDecorateData record = DataManager::GetDataRes(restId)->dataDecorate->GetDecorateData(row.id);
    return AnyOf(record.datas, [&](const ModelDecorateSubData& level) { return level.level == row.level; });
}

}  // namespace

COMPONENT_FIELDS(DecorateDetailController, costController, btnBuy, btnRush, imgItem, txtName);

void DecorateDetailController::Awake() {
    Base::Awake();
    WireButton(btnBuy, this, &DecorateDetailController::OnClickBtnBuy);
    // Rushing is not offered yet: the button only answers.
    WireButton(btnRush, this, [this] { Tween::PunchScale(&btnRush->node(), {0.1f, 0.1f}, 0.3f).SetRealTime(); });
}

void DecorateDetailController::Show(const DecorateData& row, const Sprite& picture) {
    currentData = row;
    imgItem->sprite = picture;
    txtName->SetText(row.name);
    I18nExtension::SetTextI18n(txtName, row.name);
    costController->Init(row);
    const int restId = controller ? controller->currentResId : 1;
    if (IsBought(restId, row)) {
        costController->ShowFullState();
    } else {
        costController->HideFullState();
    }
    Tween::PunchScale(&imgItem->node(), {0.12f, 0.12f}, 0.35f).SetRealTime();
}

void DecorateDetailController::OnClickBtnBuy() {
    if (!currentData || !controller) return;
    DataRestaurant& restaurant = *DataManager::GetDataRes(controller->currentResId);
    DataCurrency& currency = *DataManager::GetDataCurrency();
    // A decoration has one price in two currencies: both are paid, or it is not sold.
    if (currency.Gems() < currentData->costGem || restaurant.Coins() < currentData->costCoin) {
        TipText::Create(&btnBuy->node(), TipDirection::Up, "Decorate/not_enough");
        return;
    }
    if (currentData->costGem > 0) currency.CostGem(currentData->costGem, {{"change_type", "BUY_DECORATION"}});
    if (currentData->costCoin > 0) {
        DataManager::AddRestaurantCoins(controller->currentResId, -currentData->costCoin,
                                        {{"change_type", "BUY_DECORATION"}});
    }
    ModelDecorateData record = restaurant.dataDecorate->GetDecorateData(currentData->id);
    record.SetSubData({.level = currentData->level,
                       .time = DateTimeUtils::ToStringFormatExact(TimeUtils::GetAntiCheatTime()),
                       .eff = 0});
    restaurant.dataDecorate->SetDecorateData(record);
    costController->ShowFullState();
}
