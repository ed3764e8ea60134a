#include "ui/widgets/ui_progress_bar.h"

COMPONENT_FIELDS(UIProgressBar, showProgressAtAmount, imgProcess, imgProcessCircle, Optional(label));

void UIProgressBar::SetFillAmount(float amount) {
    imgProcess->SetFillAmount(amount);
    Node& marker = imgProcessCircle->node();
    const bool shown = showProgressAtAmount <= amount;
    marker.SetActive(shown);
    const float width = imgProcess->node().Size().x;
    const float x = FillAmount() * width - width / 2 - 1;
    marker.SetLocalPosition({x, marker.LocalPosition().y});
    if (label) KeepLabelClear(x, shown);
}

void UIProgressBar::KeepLabelClear(float markerX, bool markerShown) {
    Node& text = label->node();
    if (!labelOffsets_) labelOffsets_ = std::pair{text.OffsetMin(), text.OffsetMax()};
    auto [min, max] = *labelOffsets_;
    if (markerShown) {
        // Both offsets are from the bar's edges; the marker's place is from its centre.
        const float half = node().Size().x / 2;
        const float markerHalf = imgProcessCircle->node().Size().x / 2;
        const float leftRoom = (markerX - markerHalf) - (min.x - half);
        const float rightRoom = (half + max.x) - (markerX + markerHalf);
        if (leftRoom > rightRoom) {
            max.x = std::min(max.x, markerX - markerHalf - half);
        } else {
            min.x = std::max(min.x, markerX + markerHalf + half);
        }
    }
    text.SetOffsets(min, max);
}
