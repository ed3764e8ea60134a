/*
 * Every enable schedules one delayed hide, using the value `time` holds then.
 */
#include "ui/widgets/de_active_by_time.h"

#include "foundation/routines/mono_extensions.h"

COMPONENT_FIELDS(DeActiveByTime, time);

void DeActiveByTime::OnEnable() {
    MonoExtensions::InvokeSafe(this, [this] { SetActive(false); }, time);
}
