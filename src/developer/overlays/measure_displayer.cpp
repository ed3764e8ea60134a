/*
 * Appends a line to the shared list, or drops it without a displayer.
 */
#include "developer/overlays/measure_displayer.h"

COMPONENT_FIELDS(MeasureDisplayer);

void MeasureDisplayer::Add(const std::string& log) {
    const Ref<MeasureDisplayer> displayer = Instance();
    if (!displayer) return;
    displayer->logs.push_back(log);
}
