#pragma once

#include "ui/widgets/change_color_text_by_progress_bar.h"

// Changes one label's shadow and one label's outline while a bar is filled beyond a threshold.
class ChangeOutlineTextByProgressBar : public ChangeColorTextByProgressBar {
    COMPONENT(ChangeOutlineTextByProgressBar, ChangeColorTextByProgressBar);

    Ref<Text> shadows;
    Ref<Text> outlines;

protected:
    void Paint(Color color) override;
};
