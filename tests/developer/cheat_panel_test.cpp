#include "app/start_game.h"
#include "engine/io/settings.h"
#include "harness/engine_test.h"

namespace {

// A developer build starts with its cheat panel; a player's build has none to show, whatever it is told.
TEST(DeveloperBuild, TheGameShowsTheCheatPanelOnlyWhereItWasBuilt) {
    Settings::Set("developer_cheat_panel", "true");
    StartGame({.dataDir = TestFolder(), .offline = true});
    const bool shown = RunUntil([] { return Shows("cheatButton"); }, 20);
    EXPECT_EQ(shown, static_cast<bool>(VELMORA_DEVELOPER_TOOLS));
}

}  // namespace
