/*
 * Hands the chosen boosters to the level and runs the passage through the loading screen.
 * EnterLevel listens for a failed restaurant load under one shared key and then runs the caller's
 * load. Either outcome removes the listener before the loading screen lets go. Success runs
 * `onReady`, failure ends on the map with a message.
 */
#include "level/goal/goal_window.h"

#include "events/weekly/api_event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "level/boosters/booster_notes.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "ui/audio/audio_constant.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/loading_view.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;

// Toggles drops the absent ones and CheckUsingBoost skips them.
COMPONENT_FIELDS(GoalWindow, Optional(boostNoBurn), Optional(boostDoubCoin), Optional(boostTime), Optional(boostCombo),
                 Optional(boostHappyHand));

namespace {

// Owns the wait for a failure, of which there is one at a time.
const Object& LoadWatch() {
    // Its address is the key for adding and removing the listener, so the static EnterLevel needs
    // no window that may be gone by then.
    static const Object watch;
    return watch;
}

void ReturnToMap() {
    APIEventManager::isPlayEvent = false;
    // Or the next level would spend the boosters chosen for this one.
    GameplayManager::Instance()->ResetStatusVariables(false);
    // The loading screen is holding the level's scene back, and has to let go of it before it can fetch the map.
    LoadingView::Get().AllowActiveScene([] {
        PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_MAP, [] {
            UIUtils::ShowMsgBox({.title = "LevelGoal/load_failed_title",
                                 .message = "LevelGoal/load_failed",
                                 .yesText = "OK",
                                 .uiTopLayer = true});
        });
    });
}

}  // namespace

std::vector<Ref<UsingPrePlayBoost>> GoalWindow::Toggles() const {
    const std::vector all{boostNoBurn, boostDoubCoin, boostTime, boostCombo, boostHappyHand};
    return Filter(all, [](const Ref<UsingPrePlayBoost>& toggle) { return toggle != nullptr; });
}

void GoalWindow::CheckUsingBoost() {
    GameplayManager& level = *GameplayManager::Instance();
    // The two flags are independent: a chosen booster is passed on by type, an unlimited one
    // raises its own mark on the level. A mark is never lowered here, so an unused toggle leaves
    // it as it was.
    const auto handOver = [&level](Ref<UsingPrePlayBoost> toggle, bool& unlimitedMark) {
        if (!toggle) return;
        if (toggle->isUseBoost) level.SetBoostFromMap(toggle->_boostType);
        if (toggle->isUseBoostUnlimit) unlimitedMark = true;
    };
    handOver(boostNoBurn, level.IsLimitTimeBoost_Teflon);
    handOver(boostDoubCoin, level.IsLimitTimeBoost_MoneyMaker);
    handOver(boostTime, level.IsLimitTimeBoost_FlashFry);
    handOver(boostCombo, level.IsLimitTimeBoost_Combo);
    handOver(boostHappyHand, level.IsLimitTimeBoost_HelpingHand);
}

void GoalWindow::HideAllMsgBox() {
    BoosterNotes::DestroyAll(list_msg);
}

void GoalWindow::EnterLevel(Callback<Action> load, Action onReady) {
    const auto stopWatching = [] { LoadRestaurantManager::LoadFailed.RemoveAll(&LoadWatch()); };
    PopupManager::Instance()->CreatLoadingGamePlay([=] {
        // Drops a listener left by an earlier entry that ended neither way. With two of them, one
        // failure would run ReturnToMap twice.
        stopWatching();
        LoadRestaurantManager::LoadFailed.Add(&LoadWatch(), [=](const std::string& /*error*/) {
            stopWatching();
            ReturnToMap();
        });
        load([=] {
            // The restaurant is there, so a later failure report must not throw the player back to
            // the map.
            stopWatching();
            LoadingView::Get().AllowActiveScene(onReady);
            AudioConstant::locationAudio = LocationAudio::GamePlay;
        });
    });
}

void GoalWindow::StartLevel() {
    GameplayManager::Instance()->OnStartGameplay(true);
}
