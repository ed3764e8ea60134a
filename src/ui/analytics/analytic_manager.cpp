/*
 * Turns the total a player has spent into a short label.
 */
#include "ui/analytics/analytic_manager.h"

#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"

namespace {

constexpr float kBigSpenderAbove = 32;

}  // namespace

std::string AnalyticManager::GetUserType() {
    const float spent = DataManager::GetDataCurrency()->TotalMoneySpent();
    if (spent <= 0) return "Free";
    // The limit is tested before rounding: 32 gives "Pur32", but 32.4 gives "Uni32".
    return Format("{}{}", spent > kBigSpenderAbove ? "Uni" : "Pur", RoundToInt(spent));
}
