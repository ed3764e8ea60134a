#pragma once

#include "platform/tracking.h"
#include "ui/popups/ui_pop_windows.h"

// Explains, before the system asks, why the game would like to track; then reports the player's answer.
class UIAppTracking : public UIPopWindows {
    COMPONENT(UIAppTracking, UIPopWindows);

public:
    static constexpr const char* kPath = "Prefabs/UI/Map/UIAppTracking";

    void OnShow() override;
    void OnClickNext();
    void OnStatus(platform::TrackingStatus status);

    Ref<Button> btnNext;
    Ref<Node> blurObject;

protected:
    void Start() override;

private:
    Routine CloseNextFrame();
};
