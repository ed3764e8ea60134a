/*
 * Never offers the popup by itself, and reads acceptance from a stored integer that must be 1.
 */
#include "account/app_tracking_transparency_manager.h"

#include "engine/io/prefs.h"

COMPONENT_FIELDS(AppTrackingTransparencyManager);

bool AppTrackingTransparencyManager::CanAutoPopup() {
    return false;
}

bool AppTrackingTransparencyManager::IsAppTrackingAccepted() {
    return Prefs::GetInt(kAcceptKey, 0) == 1;
}
