/*
 * Waits from Start to the end of the frame, then logs the scene's name and keeps the returned
 * line.
 */
#include "app/probes/time_measure_scene_loaded.h"

#include "foundation/diagnostics/time_measure.h"

COMPONENT_FIELDS(TimeMeasureSceneLoaded, SceneName);

void TimeMeasureSceneLoaded::Start() {
    StartRoutine(StampAtEndOfFrame());
}

Routine TimeMeasureSceneLoaded::StampAtEndOfFrame() {
    co_await EndOfFrame();
    line = TimeMeasure::Instance()->LogWithSinceTime("Loaded scene " + SceneName);
}
