/*
 * Handles the seventh-day choice the way the missed-day panel does, with its own analytics events.
 * Init supplies the row, whose miss_day_cost is both the price shown and the gems taken, and the
 * callbacks that carry out the choice.
 */
#include "events/daily_bonus/daily_bonus_save_last_day.h"

#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(DailyBonusSaveLastDay, btnStartOver, btnSave, txtPrice);

void DailyBonusSaveLastDay::Start() {
    btnStartOver->onClick.Add(this, [this] { OnClickBtnStartOver(); });
    btnSave->onClick.Add(this, [this] { OnClickBtnSave(); });
}

void DailyBonusSaveLastDay::Init(const DailyBonusData& row, Action startOver, Action saveProgress) {
    data = row;
    startOverCallBack = std::move(startOver);
    saveProgressCallBack = std::move(saveProgress);
    txtPrice->SetText(Strings::ToString(row.miss_day_cost));
    GameAnalyticManager::TrackEvent("DAILYBONUS_D7_SAVE_SHOW", Json({{"day", row.day}}));
}

void DailyBonusSaveLastDay::OnClickBtnStartOver() {
    SetActive(false);
    if (startOverCallBack) startOverCallBack();
    GameAnalyticManager::TrackEvent("DAILYBONUS_D7_START_OVER", Json({{"day", data.day}}));
}

// Unlike the missed-day panel it stores no progress flag itself; recording the save is up to the
// callback.
void DailyBonusSaveLastDay::OnClickBtnSave() {
    DataCurrency& wallet = *DataManager::GetDataCurrency();
    // Too few gems end it here, before the spend and the callback: a cost of 80 against 50 gems
    // opens the offer for 30.
    if (wallet.Gems() < data.miss_day_cost) return UIUtils::OpenSmallIAP(data.miss_day_cost - wallet.Gems(), -1);
    wallet.CostGem(data.miss_day_cost, {{"change_type", "DAILYBONUS_D7_SAVE_PROGRESS"}, {"day", data.day}}, true);
    if (saveProgressCallBack) saveProgressCallBack();
    GameAnalyticManager::TrackEvent("DAILYBONUS_D7_SAVE_PROGRESS", Json({{"day", data.day}}));
}
