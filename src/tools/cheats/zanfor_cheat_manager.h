#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The developer panel of a level.
class ZanforCheatManager : public SingletonPersistent<ZanforCheatManager> {
    COMPONENT(ZanforCheatManager, SingletonPersistent<ZanforCheatManager>);

    // Throws the text, headed by the time and the level, whether or not the panel is there to show it.
    [[noreturn]] static void ShowErrMsgCanvas(const std::string& log);
    static void ClearErrMsgCanvas();
    static void CopyOrdersLog();
};
