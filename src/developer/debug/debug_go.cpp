/*
 * Starts one restaurant level straight from the fields set in the scene. Start settles the
 * language first, then LoadRest lays out the content and hands the loader a callback. When the
 * loader calls it, the temporary canvas goes and, for a normal level, the search for a game mode
 * begins.
 */
#include "developer/debug/debug_go.h"

#include "developer/debug/debug_content.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "ui/i18n/i18n_manager.h"

COMPONENT_FIELDS(DebugGo, Optional(tmpCanvas), restCheat, levelCheat, classCheat, tutorialLang, notClearAll,
                 logGameModes, logLoadSprite, logPauseMotions, findModeGameplay, endlessMode, notAutoLoadRest);
COMPONENT_FIELDS(JustNote, singleNotes, notes);

void DebugGo::Start() {
    Base::Start();
    if (!tutorialLang.empty()) {
        I18nManager::ChangeLanguage(tutorialLang);
        Log::Info("changed lang tut: " + I18nManager::GetCurrentLanguage());
    } else if (I18nManager::GetCurrentLanguage() != "English") {
        I18nManager::ChangeLanguage("English");
    }
    // There is no developer console to clear here, whatever `notClearAll` says.
    if (!notAutoLoadRest) LoadRest();
}

void DebugGo::LoadRest() {
    DebugContent::LayOut(RestCheat());
    // Child(1) is the second child, so there must be at least two.
    if (tmpCanvas && tmpCanvas->ChildCount() > 1) Destroy(tmpCanvas->Child(1));
    const auto finish = Bind([this](bool findModes) {
        if (tmpCanvas) Destroy(tmpCanvas);
        if (findModes) FindLevelMode();
    });
    const Ref<LoadRestaurantManager> loader = LoadRestaurantManager::Instance();
    if (endlessMode) {
        loader->LoadGameplayEndless(RestCheat(), {}, [finish] { finish(false); }, true);
        return;
    }
    // A level or class below 1 is raised to 1, so levelCheat 0 loads level 1.
    loader->LoadGameplay(
        RestCheat(), std::max(levelCheat, 1), std::max(classCheat, 1), {}, [finish] { finish(true); }, true,
        std::nullopt, false);
}

void DebugGo::FindLevelMode() const {
    // Both values mean no search, and the field starts as MODE_GAMEPLAY_COUNT.
    if (findModeGameplay == Gameplay::MODE_GAMEPLAY::NONE ||
        findModeGameplay == Gameplay::MODE_GAMEPLAY::MODE_GAMEPLAY_COUNT)
        return;
    Gameplay::GameplayDataManager::Instance()->FindLevelMode(RestCheat(), findModeGameplay);
}
