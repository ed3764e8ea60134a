#pragma once

#include "foundation/singletons/singleton_persistent.h"

namespace GlobalVostrels {

// Switches, set in the scene, that let an area write to the log. All are off while there is no DebugMan.
class DebugMan : public SingletonPersistent<DebugMan> {
    COMPONENT(DebugMan, SingletonPersistent<DebugMan>);

    static bool Log_FirebaseStorage();
    // The network probe is chatty, so the general switch leaves it off.
    static bool Log_NetMan();

    bool log_General = false;
    bool log_FirebaseStorage = false;
    bool log_NetMan = false;
};

}  // namespace GlobalVostrels

using GlobalVostrels::DebugMan;
