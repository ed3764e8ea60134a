/*
 * Loops by alternating a wait and a crossing: the end of a crossing hides the object and schedules
 * the next StartMove.
 */
#include "level/effects/move_character_by_time.h"

#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(MoveCharacterByTime, objMove, startPoin, endPoin, timeMove, timeDelayCall, timeDelayStart);

void MoveCharacterByTime::MoveAfter(float seconds) {
    // One step is pending at a time, so enabling again replaces the earlier one.
    step_.Kill();
    step_ = UIUtils::DelayCall(seconds, Bind(&MoveCharacterByTime::StartMove));
}

void MoveCharacterByTime::StartMove() {
    objMove->SetActive(true);
    objMove->SetLocalPosition(startPoin);
    step_.Kill();
    step_ = Tween::MoveLocal(objMove, endPoin, timeMove).SetRealTime().OnComplete(Bind([this] {
        objMove->SetActive(false);
        MoveAfter(timeDelayCall);
    }));
}
