/*
 * Offers the missed-day choice and passes the answer to the window through two callbacks. Init has
 * to run before each showing, as it brings the row, the price and the callbacks that the buttons
 * use.
 */
#include "events/daily_bonus/daily_bonus_miss_out.h"

#include "data/currency/data_currency.h"
#include "data/records/data_daily_bonus.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(DailyBonusMissOut, btnStartOver, btnSave, txtPrice);

void DailyBonusMissOut::Start() {
    btnStartOver->onClick.Add(this, [this] { OnClickBtnStartOver(); });
    btnSave->onClick.Add(this, [this] { OnClickBtnSave(); });
}

void DailyBonusMissOut::Init(const DailyBonusData& row, Action startOver, Action saveProgress) {
    data = row;
    startOverCallBack = std::move(startOver);
    saveProgressCallBack = std::move(saveProgress);
    txtPrice->SetText(Strings::ToString(row.miss_day_cost));
    GameAnalyticManager::TrackEvent("DAILYBONUS_MISS_A_DAY", Json({{"day", row.day}}));
}

void DailyBonusMissOut::OnClickBtnStartOver() {
    // The panel closes itself only on this path; after a save, closing is left to the callback.
    SetActive(false);
    if (startOverCallBack) startOverCallBack();
    GameAnalyticManager::TrackEvent("DAILYBONUS_START_OVER", Json({{"day", data.day}}));
}

void DailyBonusMissOut::OnClickBtnSave() {
    DataCurrency& wallet = *DataManager::GetDataCurrency();
    // With a cost of 50 and 30 gems in the wallet, this opens the offer for the missing 20 and
    // returns: nothing is spent and the choice stays open.
    if (wallet.Gems() < data.miss_day_cost) return UIUtils::OpenSmallIAP(data.miss_day_cost - wallet.Gems(), -1);
    DataManager::GetDataModel().dailyBonus->SetInt(DailyBonusManager::KEY_SAVE_PROGRESS, 1);
    wallet.CostGem(data.miss_day_cost, {{"change_type", "DAILYBONUS_SAVE_PROGRESS"}, {"day", data.day}}, true);
    // Runs once the gems are spent, so the callback can take the count as paid for.
    if (saveProgressCallBack) saveProgressCallBack();
    GameAnalyticManager::TrackEvent("DAILYBONUS_SAVE_PROGRESS", Json({{"day", data.day}}));
}
