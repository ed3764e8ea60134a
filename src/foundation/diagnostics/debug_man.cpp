/*
 * Both answers test IsInstanced first, so that no switch is read through a missing instance.
 */
#include "foundation/diagnostics/debug_man.h"

namespace GlobalVostrels {

COMPONENT_FIELDS(DebugMan, log_General, log_FirebaseStorage, log_NetMan);

bool DebugMan::Log_FirebaseStorage() {
    return IsInstanced() && (Instance()->log_General || Instance()->log_FirebaseStorage);
}

bool DebugMan::Log_NetMan() {
    return IsInstanced() && Instance()->log_NetMan;
}

}  // namespace GlobalVostrels
