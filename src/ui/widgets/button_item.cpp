/*
 * Disable moves the caption's outlines and shadow into hiddenEdge_ and leaves zeros; Enable puts
 * them back.
 */
#include "ui/widgets/button_item.h"

COMPONENT_FIELDS(ButtonItem, textComponent);

void ButtonItem::Disable() {
    // A second Disable would otherwise save the zeros over the real values.
    if (hiddenEdge_) return;
    Text& caption = *textComponent;
    hiddenEdge_ = Edge{std::exchange(caption.outlineWidth, 0), std::exchange(caption.outerOutlineWidth, 0),
                       std::exchange(caption.shadowOffset, {})};
}

void ButtonItem::Enable() {
    if (!hiddenEdge_) return;
    textComponent->outlineWidth = hiddenEdge_->outlineWidth;
    textComponent->outerOutlineWidth = hiddenEdge_->outerOutlineWidth;
    textComponent->shadowOffset = hiddenEdge_->shadowOffset;
    hiddenEdge_.reset();
}
