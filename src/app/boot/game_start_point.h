#pragma once

#include "app/boot/starter_config.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Takes the game from launch to its first playable scene.
class GameStartPoint : public SingletonPersistent<GameStartPoint> {
    COMPONENT(GameStartPoint, SingletonPersistent<GameStartPoint>);

    // Loads the tables, then starts the login and the services.
    static void ReadDataConfigure();

    StarterConfig Config;
    bool IsFirstTimeUser = false;
};
