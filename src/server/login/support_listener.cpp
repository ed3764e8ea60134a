/*
 * Runs the handed-down hook once the base has woken, and clears a remembered save choice; equal
 * zero indexes make IsSyncUp and IsSyncDown both false.
 */
#include "server/login/support_listener.h"

#include "server/sync/data_sync_utils.h"

COMPONENT_FIELDS(SupportListener);

void SupportListener::Awake() {
    Base::Awake();
    if (listen) listen(*this);
}

void SupportListener::ResetCacheChooseData() {
    IsChooseData = false;
    idRestSync = indexRestSync = idRestCanPlay = indexRestCanPlay = 0;
    DataSyncUtils::sycnResId = -1;
}
