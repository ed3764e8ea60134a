#include "harness/game_test.h"

#include "app/map/topbar_map.h"
#include "app/start_game.h"
#include "engine/audio/audio_source.h"
#include "ui/top_bar/ui_topbar_manager.h"

GameTest::GameTest() {
    StartManagers({.dataDir = TestFolder(), .offline = true});
    drive::SkipBoot();
}

bool GameTest::Plays(std::string_view sound) {
    const Ref<Node> player = Scenes::FindNode(sound);
    return player && player->GetComponent<AudioSource>()->IsPlaying();
}

const TopbarMap* GameTest::MapTopbarAt(int width, int height) {
    Screen::SetSize(width, height);
    Canvas::FitAll();
    const Ref<UITopbarManager> bars = UITopbarManager::Instance();
    if (bars->rect) DestroyNow(bars->rect);
    bars->topBarMap = {};
    bars->ShowTopbarMap();
    if (!bars->topBarMap) return nullptr;
    Layout::Rebuild(bars->topBarMap->node());
    return bars->topBarMap.Get();
}
