#include "drive/sample.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// Both open as the map's chain would open them.
const drive::Sample kWhatNew(UIConstants::UIWhatNew, [] { PopupManager::Open(UIConstants::UIWhatNew); });
const drive::Sample kPreview(UIConstants::UIPreview, [] { PopupManager::Open(UIConstants::UIPreview); });

}  // namespace
