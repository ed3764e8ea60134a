/*
 * Enabling starts an endless one-second fill in real time; the handle is kept so that disabling
 * can kill it.
 */
#include "ui/widgets/load_indicator_controller.h"

COMPONENT_FIELDS(LoadIndicatorController, imgProgress);

void LoadIndicatorController::OnEnable() {
    imgProgress->SetFillAmount(0);
    tw = Tween::Fill(imgProgress, 1, 1).SetRealTime().SetLoops(-1);
}

void LoadIndicatorController::OnDisable() {
    tw.Kill();
}
