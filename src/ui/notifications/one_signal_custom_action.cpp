/*
 * Stores a tapped push's data; null leaves the earlier data waiting.
 */
#include "ui/notifications/one_signal_custom_action.h"

void OneSignalCustomAction::OnNotificationClicked(const Json& additionalData) {
    if (!additionalData.IsNull()) currentDict = additionalData;
}
