#pragma once

#include "engine/engine.h"

// When the preview of later restaurants is due.
class PreviewManager {
public:
    static bool IsShowUIPreview();
};
