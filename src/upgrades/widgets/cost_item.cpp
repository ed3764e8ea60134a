/*
 * Switches a price display; an empty text keeps the previous amount.
 */
#include "upgrades/widgets/cost_item.h"

void CostItem::Show(bool show, const std::string& text) const {
    if (costGo) costGo->SetActive(show);
    if (show && txtCost && !text.empty()) txtCost->SetText(text);
}
