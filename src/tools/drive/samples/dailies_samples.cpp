#include "tools/drive/sample.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// A player's first claim: day 1 is today.
const drive::Sample kDailyBonus(UIConstants::UIDailyBonus, [] { PopupManager::Open(UIConstants::UIDailyBonus); });

}  // namespace
