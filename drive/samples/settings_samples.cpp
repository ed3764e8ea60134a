/*
 * Registers the settings window, opened by its path with nothing set first.
 */
#include "drive/sample.h"
#include "ui/popups/popup_manager.h"

namespace {

const drive::Sample kSettings(UIConstants::UISetting, [] { PopupManager::Open(UIConstants::UISetting); });

}  // namespace
