/*
 * Registers two windows that belong to a level in play. Each puts the gameplay state for its
 * window in place first and opens the window last.
 */
#include "drive/level_step.h"
#include "drive/sample.h"
#include "level/pause/dont_give_up_controller.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

const drive::Sample kDontGiveUp(UIConstants::UIDontGiveUp, [] {
    drive::EnterLevel(1, 12, 1);
    // Coin is static, so it is set after the level is entered and before the window opens.
    Gameplay::GameplayManager::Coin = 86;
    PopupManager::Open<DontGiveUpController>(UIConstants::UIDontGiveUp)
        ->SetupUi({.activeGoldenStar = true, .krEventType = KitchenRival::EVENT_TYPE::COMBO_MANIA, .krScore = 12});
});

const drive::Sample kBuyBoosterGameplay(UIConstants::UIBuyBoosterGameplay, [] {
    Gameplay::GameplayManager::Instance()->CurrentBuyBoosterPopupType = BOOST_TYPE::LOLLIPOP;
    PopupManager::Open(UIConstants::UIBuyBoosterGameplay);
});

}  // namespace
