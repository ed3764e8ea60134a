/*
 * Starts the managers offline on the test's folder, then skips the boot before a test body runs.
 */
#include "support/game_test.h"

#include "app/start_game.h"
#include "engine/audio/audio_source.h"

GameTest::GameTest() {
    StartManagers({.dataDir = TestFolder(), .offline = true});
    drive::SkipBoot();
}

bool GameTest::Plays(std::string_view sound) {
    const Ref<Node> player = Scenes::FindNode(sound);
    return player && player->GetComponent<AudioSource>()->IsPlaying();
}
