#pragma once

#include "engine/engine.h"
#include "engine/render/capture.h"
#include "ui/popups/ui_pop_windows.h"

// Offered on every third day of the streak: shares a picture of the day with the player's invitation link.
class HappinessShareController : public UIPopWindows {
    COMPONENT(HappinessShareController, UIPopWindows);

    static constexpr const char* kShareFile = "happiness_share.png";

    void OnClickBtnShare();
    // Where the picture is written the first time, and found after.
    static std::string SharePath();
    // A copy of the picture's pixels, drawn off screen at its own size, that can be written to a file.
    static Picture DeCompress(Node& picture);

    Ref<Button> btnShare;
    Ref<Node> spriteShare;

protected:
    void Start() override;
};
