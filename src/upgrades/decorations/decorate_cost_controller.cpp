/*
 * Chooses which price labels show by which prices are above zero; the full-state text is switched
 * separately.
 */
#include "upgrades/decorations/decorate_cost_controller.h"

#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(DecorateCostController, txtState, costCoin, costGem, costCoins, costGems);

// Coins 50 with gems 3 show the pair `costCoins` and `costGems`; gems 3 alone show `costGem`;
// coins 50 alone show `costCoin`, which also carries the free term when both are zero.
void DecorateCostController::Init(const DecorateData& row) {
    const bool both = row.costGem > 0 && row.costCoin > 0;
    const bool gemsOnly = row.costGem > 0 && row.costCoin <= 0;
    const bool free = row.costGem <= 0 && row.costCoin <= 0;
    costCoins.Show(both, Strings::ToString(row.costCoin));
    costGems.Show(both, Strings::ToString(row.costGem));
    costGem.Show(gemsOnly, Strings::ToString(row.costGem));
    costCoin.Show(!both && !gemsOnly,
                  free ? I18nExtension::GetTextI18n("Decorate/Free") : Strings::ToString(row.costCoin));
}

void DecorateCostController::ShowFullState() {
    txtState->SetActive(true);
    I18nExtension::SetTextI18n(txtState, "Decorate/Full");
}

void DecorateCostController::HideFullState() {
    txtState->SetActive(false);
}
