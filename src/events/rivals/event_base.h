#pragma once

#include "engine/engine.h"
#include "events/rivals/event_data.h"
#include "events/rivals/kitchen_rival_api_manager.h"

namespace KitchenRival {

// A race while the game runs, with the last board and own row that the server sent.
class EventBase {
public:
    int eventId() const { return currentEventData.id; }
    EVENT_TYPE GetEventType() const { return currentEventData.count_by; }
    bool IsJoinEvent() const { return currentEventData.is_join; }
    bool IsAvailable() const;
    bool CanShowBtn() const;
    void SetupData(const EventData& data) { currentEventData = data; }
    void Reset();

    // Without force, the cached row when there is one; either way `onRankMeLoaded` is raised.
    void GetLeaderBoardMe(const Callback<const RankRow&>& onFinish, bool forceLoadData);
    // A failed or empty load keeps the previous board.
    void GetLeaderBoard(const Callback<const std::optional<RankRows>&>& onFinish, bool loadForceData);
    // A score below 1 sends nothing. A failed addition waits in the score cache.
    void AddScore(int score, const Callback<bool>& onFinish);

    EventData currentEventData;
    std::optional<RankRows> listEventRankData;
    RankRow myEventRankData;
};

}  // namespace KitchenRival
