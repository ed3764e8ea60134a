/*
 * Compares heights late in each frame; content exactly as tall as its parent shows no arrows.
 */
#include "app/map_widgets/column_arrows.h"

COMPONENT_FIELDS(ColumnArrows, content, arrows);

void ColumnArrows::LateUpdate() {
    arrows->SetActive(content->Size().y > content->Parent()->Size().y);
}
