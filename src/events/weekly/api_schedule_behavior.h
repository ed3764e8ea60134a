#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Sends the weekly event's unsent scores again, 10 s of real time after the start and after each failed send.
class APIScheduleBehavior : public SingletonPersistent<APIScheduleBehavior> {
    COMPONENT(APIScheduleBehavior, SingletonPersistent<APIScheduleBehavior>);

    static constexpr float RETRY_SECONDS = 10;
    // A batch holds at most the newest this many.
    static constexpr size_t BATCH_SIZE = 20;

    // Replaces a pending resend.
    void StartScheduleHighScoreEventSend();
    void HighScoreEventRetrySend();
    bool IsPending() const { return pending_.IsRunning(); }

protected:
    void Start() override;

private:
    RoutineHandle pending_;
};
