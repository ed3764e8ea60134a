/*
 * Holds one race's data and answers from its cached board and own row where it can, asking the
 * server otherwise. A score whose sending fails moves to the score cache, and a later commit that
 * succeeds reloads the rows of whichever race is then registered for the kind.
 */
#include "events/rivals/event_base.h"

#include "events/rivals/event_score_cache.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/kr_event_listener.h"
#include "server/login/data_login_utils.h"

namespace KitchenRival {

bool EventBase::IsAvailable() const {
    return currentEventData.GetTimeRemain() > 0;
}

bool EventBase::CanShowBtn() const {
    return EventManager::IsUnLock() && IsAvailable();
}

void EventBase::Reset() {
    currentEventData = {};
    listEventRankData.reset();
    myEventRankData.reset();
}

void EventBase::GetLeaderBoardMe(const Callback<const RankRow&>& onFinish, bool forceLoadData) {
    const int id = eventId();
    if (!forceLoadData && myEventRankData) {
        if (onFinish) onFinish(myEventRankData);
        KREventListener::RaiseOnRankMeLoaded(id);
        return;
    }
    // The race's object may be replaced by a login change before the answer: the answer still lands in this one.
    EventBase* self = this;
    APIManager::GetLeaderBoardMe(id, [self, id, onFinish](bool, const RankRow& row) {
        if (row) row->user_id = DataLoginUtils::SyncUserId();
        // A failed load stores null here, so the next call without force asks the server again.
        self->myEventRankData = row;
        if (onFinish) onFinish(row);
        KREventListener::RaiseOnRankMeLoaded(id);
    });
}

void EventBase::GetLeaderBoard(const Callback<const std::optional<RankRows>&>& onFinish, bool loadForceData) {
    if (!loadForceData && listEventRankData) {
        if (onFinish) onFinish(listEventRankData);
        return;
    }
    EventBase* self = this;
    APIManager::GetLeaderBoard(eventId(), [self, onFinish](const std::optional<RankRows>& rows) {
        if (rows && !rows->empty()) self->listEventRankData = rows;
        if (onFinish) onFinish(self->listEventRankData);
    });
}

void EventBase::AddScore(int score, const Callback<bool>& onFinish) {
    if (score < 1) return;
    const int id = eventId();
    const EVENT_TYPE kind = GetEventType();
    APIManager::AddScoreMulti({{id, score}}, [id, score, kind, onFinish](bool success) {
        if (!success) {
            EventScoreCache::AddToList(id, score);
            EventScoreCache::TryCommit([kind](bool committed) {
                if (!committed) return;
                // Looked up again by kind, because the commit is answered seconds later and the
                // race object may have been replaced by then.
                if (const auto race = EventManager::GetEventBase(kind)) {
                    race->GetLeaderBoardMe({}, true);
                    race->GetLeaderBoard({}, true);
                }
            });
        }
        // Reports the direct send only: the caller gets false even when the score now waits in the
        // cache.
        if (onFinish) onFinish(success);
    });
}

}  // namespace KitchenRival
