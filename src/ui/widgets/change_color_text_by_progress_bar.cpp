/*
 * Compares the bar's fill with the threshold on each update and paints the label through Paint,
 * which a subclass can replace.
 */
#include "ui/widgets/change_color_text_by_progress_bar.h"

COMPONENT_FIELDS(ChangeColorTextByProgressBar, colorDefault, colorAfter, processValue, fillImage);

void ChangeColorTextByProgressBar::OnEnable() {
    flag = false;
    Paint(colorDefault);
}

void ChangeColorTextByProgressBar::Update() {
    const bool beyond = fillImage->FillAmount() >= processValue;
    if (!beyond) Paint(colorDefault);
    // The second colour is painted once per crossing, the default on each update below it.
    if (beyond && !flag) Paint(colorAfter);
    flag = beyond;
}

void ChangeColorTextByProgressBar::Paint(Color color) {
    if (const Ref<Text> label = GetComponent<Text>()) label->SetEdgeColor(color);
}
