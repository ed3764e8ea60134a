#pragma once

#include "ui/popups/ui_pop_windows.h"

// What this platform's review flow shows: it has no store to write a review in, so it thanks the player itself.
class UIReviewThanks : public UIPopWindows {
    COMPONENT(UIReviewThanks, UIPopWindows);

    static constexpr const char* kPath = "Prefabs/UI/Map/UIReviewThanks";

    // Makes the review flow open this window, and end when it closes.
    static void Present();

    void InitBtnEvents() override;

    Ref<Button> btnDone;
};
