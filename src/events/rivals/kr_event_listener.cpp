/*
 * Passes race news on to whichever windows have subscribed, and does nothing for an event without
 * listeners.
 */
#include "events/rivals/kr_event_listener.h"

void KREventListener::RaiseOnEventDataLoaded() {
    if (!onEventDataLoaded.Empty()) onEventDataLoaded.Raise();
}

void KREventListener::RaiseOnEventJoin() {
    if (!onEventJoin.Empty()) onEventJoin.Raise();
}

void KREventListener::RaiseOnRankMeLoaded(int eventID) {
    if (!onRankMeLoaded.Empty()) onRankMeLoaded.Raise(eventID);
}
