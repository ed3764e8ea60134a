#pragma once

#include "drive/sample.h"
#include "harness/engine_test.h"

/// The fixture for game code: the real managers, tables and sounds and a fresh save, offline, in a plain scene and
/// without the boot.
class TopbarMap;

class GameTest : public EngineTest {
protected:
    GameTest();

    /// Lets a window finish popping in; until then a tap outside it does nothing.
    static void Settle() { RunFor(0.6f); }
    /// Whether the sound of that name is playing.
    static bool Plays(std::string_view sound);
    /// Gives the screen that shape and makes the map's top bar anew for it, as the bar takes its place for the screen
    /// as it is made; null if it could not be shown.
    static const TopbarMap* MapTopbarAt(int width, int height);
    /// Fails where the level HUD's combo meter and the top bar's gem counter cover one another.
    static void ExpectComboClearOfTheGems(const TopbarMap& bar);
};
