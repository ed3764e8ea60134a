/*
 * Rest hides the object and waits, then Step moves it one segment and runs again on completion,
 * until the path ends in another Rest.
 */
#include "app/map_widgets/move_more_poin.h"

COMPONENT_FIELDS(MoveMorePoin, objMove, ListPoint, ListTimeRun, _timeDelayStart, _timeDelayCall);

void MoveMorePoin::Rest(float seconds) {
    countPoin = -1;
    objMove->SetActive(false);
    _tween = Tween::Delay(seconds, Bind(&MoveMorePoin::Step)).SetRealTime();
}

void MoveMorePoin::Step() {
    // Three points give two moves, at 0 and 1, and index 2 rests. With fewer than two points the
    // object is never shown.
    if (++countPoin >= Count(ListPoint) - 1) return Rest(_timeDelayCall);
    objMove->SetActive(true);
    objMove->SetLocalPosition(ListPoint[countPoin]);
    _tween = Tween::MoveLocal(objMove, ListPoint[countPoin + 1], ListTimeRun.at(countPoin))
                 .SetEase(Ease::Linear)
                 .SetRealTime()
                 .OnComplete(Bind(&MoveMorePoin::Step));
}
