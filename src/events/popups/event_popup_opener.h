#pragma once

#include "engine/engine.h"
#include "events/popups/event_popup_data.h"
#include "ui/popups/popup_show_type.h"

class EventPopupController;

// Opens a popup's window, each popup under its own name, and hands it the popup once it is there.
namespace EventPopupOpener {

void Open(const std::shared_ptr<EventPopupData>& popup, POPUP_SHOW_TYPE showType,
          const Callback<Ref<EventPopupController>>& onOpened = {});
// A tap's opening: the no-internet notice without a connection, else the window and its analytics.
void OpenByTap(const std::shared_ptr<EventPopupData>& popup);

}  // namespace EventPopupOpener
