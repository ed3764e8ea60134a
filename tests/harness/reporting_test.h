#pragma once

#include "data/remote/firebase_controller.h"
#include "harness/fake_services.h"
#include "harness/game_test.h"

/// The fixture for code whose analytics are checked: the service has started, and keeps what it is told.
class ReportingTest : public GameTest {
protected:
    ReportingTest() {
        FirebaseController::Instance()->Initialize(nullptr);
        RunFrames(2);
    }

    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
};
