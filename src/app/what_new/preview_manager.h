#pragma once

#include "engine/engine.h"

// When the preview of the features to come is due, and that the player has seen it.
class PreviewManager {
public:
    static constexpr const char* kShownKey = "show_preview";

    static bool IsShowUIPreview();
    static void SetKeyShowPreview();
    static bool IsHasKeyPreview();
};
