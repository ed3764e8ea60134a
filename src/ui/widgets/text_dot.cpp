#include "ui/widgets/text_dot.h"

namespace {

float SetWidth(Text& label, float width) {
    label.node().SetSize({width, label.node().Size().y});
    return width;
}

}  // namespace

void TextDot::UpdateUI() {
    const float begin = SetWidth(*txtBegin, std::min(txtBegin->PreferredWidth(), MaxBeginTextWidth));
    SetWidth(*txtEnd, std::min(txtEnd->PreferredWidth(), MaxEndTextWidth));
    WIDTH_TOTAL = txtEnd->node().LocalPosition().x - txtBegin->node().LocalPosition().x;
    SetWidth(*txtDot, WIDTH_TOTAL - begin - txtEnd->PreferredWidth());
    txtDot->node().SetAnchoredPosition({begin, txtDot->node().AnchoredPosition().y});
}
