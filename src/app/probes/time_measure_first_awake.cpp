/*
 * Initializes the TimeMeasure singleton as soon as this component wakes.
 */
#include "app/probes/time_measure_first_awake.h"

#include "foundation/diagnostics/time_measure.h"

COMPONENT_FIELDS(TimeMeasureFirstAwake);

void TimeMeasureFirstAwake::Awake() {
    TimeMeasure::Instance()->Initialize();
}
