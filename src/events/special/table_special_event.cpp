/*
 * Passes the loaded event, or null, on to SpecialEventManager.
 */
#include "events/special/table_special_event.h"

#include "events/special/special_event_manager.h"

void TableSpecialEvent::OnLoaded() const {
    EventSP::SpecialEventManager::SetEventData(data);
}
