/*
 * Decides whether a player who has spent enough is shown the window, and wires its two buttons.
 * CheckShowUnicornPopup wraps the decision in an action for a chain of popups: either the window
 * takes over the continuation, or it runs at once. The time of the next show is kept in the common
 * save data.
 */
#include "shop/purchases/purchase_unicorn_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "support/ai_help_service_manager.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(PurchaseUnicornController, btnSupport, btnOk);

namespace {

constexpr char kNextTimeKey[] = "unicorn_time";
constexpr float kBigSpender = 32.0f;

}  // namespace

Action PurchaseUnicornController::CheckShowUnicornPopup(const Action& nextAction) {
    // The check is made when the action runs, not when it is built, because a true answer already
    // uses up the interval.
    return [nextAction] {
        if (!NeedShowUnicornPopup()) return nextAction();
        PopupManager::Open(UIConstants::UIPurchaseUnicorn, {}, nextAction);
    };
}

bool PurchaseUnicornController::NeedShowUnicornPopup() {
    const TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    if (global.unicorn_popup_show == 0) return false;
    // Exactly 32 is not enough; the spending must be above it.
    if (!(DataManager::GetDataCurrency()->TotalMoneySpent() > kBigSpender)) return false;
    DataCommon& common = *DataManager::GetDataModel().common;
    const DateTime now = DateTime::Now();
    DateTime next;
    // A stored time that does not parse does not hold the window back.
    if (DateTimeUtils::TryParseExactFormat(common.GetString(kNextTimeKey), next) && next > now) return false;
    common.SetString(kNextTimeKey,
                     DateTimeUtils::ToStringFormatExact(now.AddSeconds(global.unicorn_popup_show_interval)));
    return true;
}

// Wired on each show; the window's close plays its own sound.
void PurchaseUnicornController::InitBtnEvents() {
    btnOk->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, [this] { OnClickBtnClose(); });
    btnSupport->onClick.RemoveAll(this);
    btnSupport->onClick.Add(this, [this] {
        AIHelpServiceManager::ShowConversationWithConfig();
        OnClickBtnClose();
    });
}
