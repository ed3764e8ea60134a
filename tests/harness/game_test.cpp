/*
 * Starts the managers on the test's own folder and skips the boot, then reads the live nodes to
 * tell whether a sound plays, how the top bar comes out at a given size and what it covers.
 */
#include "harness/game_test.h"

#include "app/map/topbar_map.h"
#include "app/start_game.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "level/hud/ui_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

GameTest::GameTest() {
    StartManagers({.dataDir = TestFolder(), .offline = true});
    drive::SkipBoot();
}

bool GameTest::Plays(std::string_view sound) {
    // A sound is found by its player's node, which bears its name; no such node counts as not
    // playing.
    const Ref<Node> player = Scenes::FindNode(sound);
    return player && player->GetComponent<AudioSource>()->IsPlaying();
}

const TopbarMap* GameTest::MapTopbarAt(int width, int height) {
    Screen::SetSize(width, height);
    Canvas::FitAll();
    const Ref<UITopbarManager> bars = UITopbarManager::Instance();
    if (bars->rect) DestroyNow(bars->rect);
    // Cleared so that the null check below speaks of the new bar and not of the destroyed one.
    bars->topBarMap = {};
    bars->ShowTopbarMap();
    if (!bars->topBarMap) return nullptr;
    Layout::Rebuild(bars->topBarMap->node());
    return bars->topBarMap.Get();
}

void GameTest::ExpectComboClearOfTheGems(const TopbarMap& bar) {
    const Gameplay::UIConfigs& hud = Gameplay::UIManager::Instance()->configs;
    Layout::Rebuild(bar.node());
    const Node* meter[] = {&hud.comboBarFillImage->node(), &hud.comboCircleFillImage->node(), hud.boostComboGo.Get()};
    for (const Node* gems : {&bar.btnAddGem->node(), &bar.iconGemScale->node()}) {
        for (const Node* part : meter) {
            // Compared on the screen, as the two belong to different parts of the interface.
            const Rect overlap = Camera::ScreenRect(*part).Intersection(Camera::ScreenRect(*gems));
            EXPECT_TRUE(overlap.IsEmpty())
                << "the top bar's " << gems->Name() << " covers the combo meter's " << part->Name();
        }
    }
}
