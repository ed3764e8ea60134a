/*
 * Compares the screen size with the last one seen each frame; on a change it stores the new ratio,
 * raises OnChanged with it and, if so set, clears the handlers and destroys its own node.
 */
#include "foundation/device/screen_size_manager.h"

#include "foundation/utilities/device.h"

namespace Vostrel {
namespace {

double MeasuredRatio() {
    // 1920 by 1080 gives 1.78.
    return RoundToInt(Utilities::ScreenRatio(false) * 100.0) / 100.0;
}

}  // namespace

COMPONENT_FIELDS(ScreenSizeManager, destroyAfterFirstChange);

double ScreenSizeManager::Ratio() {
    // Lets a caller ask before the first Update has measured.
    if (!ratio_) ratio_ = MeasuredRatio();
    return *ratio_;
}

void ScreenSizeManager::Update() {
    if (Screen::Size() == currentSize_) return;
    currentSize_ = Screen::Size();
    SetRatio(MeasuredRatio());
    OnChanged.Raise(Ratio());
    if (!destroyAfterFirstChange) return;
    Dispose();
    Destroy(node());
}

}  // namespace Vostrel
