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
    const float dots = SetWidth(*txtDot, WIDTH_TOTAL - begin - txtEnd->PreferredWidth());
    txtDot->node().SetAnchoredPosition({begin, txtDot->node().AnchoredPosition().y});
    // A text is never cut at its edge, so the leader holds as many dots as its width takes.
    txtDot->SetText(".");
    const float dot = txtDot->PreferredWidth();
    txtDot->SetText(std::string(dot > 0 && dots > 0 ? static_cast<size_t>(dots / dot) : 0, '.'));
}
