/*
 * Shows the gem special offer after enough lost levels, as one step in a chain of popups. The step
 * tests IsDue when it runs, then clears the loss count, starts the cooldown and opens the window
 * with the rest of the chain as its continuation. If the offer is not due or no window opens, the
 * chain goes on at once.
 */
#include "shop/special_offers/gem_special_offer_manager.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "shop/special_offers/table_gem_special_offer.h"
#include "ui/popups/popup_manager.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const TableGemSpecialOffer& Table() {
    return *GameConfigManager::Instance()->tableGemSpecialOffer;
}

bool IsDue() {
    const TableGemSpecialOffer& table = Table();
    return table.enable != 0 && GemSpecialOfferManager::countLevelLose >= table.min_lose_count &&
           GameUtils::IsFeatureUnlocked(table.unlock_at) && DataManager::GetDataCurrency()->Gems() >= table.min_gem &&
           GemSpecialOfferManager::GetTimeCoolDownRemain() < 1;
}

}  // namespace

Action GemSpecialOfferManager::CanAutoPopup(const Action& nextAction) {
    return [nextAction] {
        if (!IsDue()) return nextAction();
        // Count and cooldown are reset before the window opens, so the step counts as shown even
        // when no window opens.
        countLevelLose = 0;
        SetTimeCoolDown(false);
        if (!PopupManager::Open(UIConstants::UIGemSpecialOffer, {}, nextAction)) nextAction();
    };
}

int GemSpecialOfferManager::GetTimeCoolDownRemain() {
    DateTime end;
    // With no readable end time the result is -1, which IsDue takes as a cooldown that is over.
    if (!DateTimeUtils::TryParseExactFormat(Common().GetString(KEY_TIME), end)) return -1;
    return (end - DateTime::Now()).WholeSeconds();
}

void GemSpecialOfferManager::SetTimeCoolDown(bool purchase) {
    const TableGemSpecialOffer& table = Table();
    // Either length is counted from now and replaces the end time stored before.
    const int seconds = purchase ? table.cool_down_purchase : table.cool_down_show;
    Common().SetString(KEY_TIME, DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(seconds)));
}
