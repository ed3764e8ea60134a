/*
 * Shows claimed ingredients as a bar and a count, swapping the gift button for a done mark when
 * complete.
 */
#include "events/recipes/ui_collect_ingredient_progress.h"

#include "ui/widgets/ui_progress_bar.h"

COMPONENT_FIELDS(UICollectIngredientProgress, txtProgress, btnGift, iconDone, progressBar);

void UICollectIngredientProgress::Set(int claimed, int total) {
    // A total of zero gives an empty bar instead of a division by zero; 3 of 5 gives 0.6.
    progressBar->SetFillAmount(total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 0);
    txtProgress->SetText(Format("{}/{}", claimed, total));
    iconDone->SetActive(false);
    btnGift->SetActive(true);
}

void UICollectIngredientProgress::SetDone(int total) {
    iconDone->SetActive(true);
    btnGift->SetActive(false);
    progressBar->SetFillAmount(1);
    txtProgress->SetText(Format("{}/{}", total, total));
}
