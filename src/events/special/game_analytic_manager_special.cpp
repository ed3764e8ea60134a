/*
 * Logs the start of a special event level as "FoodEventPlay", with id 0 when no event is set and
 * the restaurant current at the call.
 */
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "level/play/gameplay_manager.h"
#include "ui/analytics/game_analytic_manager.h"

using Gameplay::GameplayManager;

void GameAnalyticManager::TrackingEventPlayBirthday() {
    const auto event = EventSP::SpecialEventManager::eventData();
    TrackEvent("FoodEventPlay",
               {{"event_id", event ? event->event_id : 0}, {"rest_id", GameplayManager::CurrentRestaurant}});
}
