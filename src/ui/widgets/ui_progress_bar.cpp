/*
 * Sets the fill, then places the marker by it.
 */
#include "ui/widgets/ui_progress_bar.h"

COMPONENT_FIELDS(UIProgressBar, showProgressAtAmount, imgProcess, imgProcessCircle);

void UIProgressBar::SetFillAmount(float amount) {
    imgProcess->SetFillAmount(amount);
    Node& marker = imgProcessCircle->node();
    marker.SetActive(showProgressAtAmount <= amount);
    const float width = imgProcess->node().Size().x;
    // Measured from the bar's middle: width 200 filled to 0.25 gives 50 - 100 - 1 = -51.
    marker.SetLocalPosition({FillAmount() * width - width / 2 - 1, marker.LocalPosition().y});
}
