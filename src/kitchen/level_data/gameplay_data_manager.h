#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"
#include "kitchen/level_data/gameplay_data_row.h"
#include "kitchen/level_data/gameplay_data_row_endless.h"

namespace Gameplay {

// Keeps the restaurants' level files, and the rows of the level being played.
class GameplayDataManager : public SingletonTiny<GameplayDataManager> {
public:
    std::string GetGamePlayDBVersion() const;
    // Null before a level is set up, and in the endless mode.
    const GameplayDataRow* GetCurrentGamePlayDataRow() const;
    // Null until an endless level is set up.
    const GameplayDataRowEndless* CurrentGameplayDataRowEndless() const;
};

}  // namespace Gameplay
