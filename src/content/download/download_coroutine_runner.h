#pragma once

#include "foundation/singletons/singleton_persistent.h"

// Hosts the routines of downloads, so that they go on across scene changes.
class DownloadCoroutineRunner : public SingletonPersistent<DownloadCoroutineRunner> {
    COMPONENT(DownloadCoroutineRunner, SingletonPersistent<DownloadCoroutineRunner>);

    // In game time.
    static void RunAfter(float seconds, Action action);
};
