/*
 * Enters a level and at once raises the offer made to a player who is about to fail it. All three
 * samples go through OfferIn and differ in the level, the failed mode and the key of the booster's
 * tutorial.
 */
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "drive/level_step.h"
#include "drive/sample.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

using namespace Gameplay;

// Goes straight to the offer, past the level's tutorial and the booster's.
void OfferIn(int level, MODE_GAMEPLAY failedMode, const char* boosterTutorial) {
    // Both tutorials are marked as seen before the level is entered, so that neither stands in
    // front of the offer.
    APIManager::Instance()->SetFinishedTutorial(TutorialEvent::None, 1, level, 2);
    DataManager::GetDataModel().tutorial->SetInt(boosterTutorial, 1);
    drive::EnterLevel(1, level, 2);
    // The failed mode tells the popup what went wrong, and so which offer fits.
    GameplayManager::Instance()->OnActivePopup(GAMEPLAY_POPUP_TYPE::WARNING, true, failedMode,
                                               BOOST_TYPE::BOOST_TYPE_COUNT, false, true);
}

const drive::Sample kMoreTime(UIConstants::UINeedMoreTime, [] { OfferIn(17, MODE_GAMEPLAY::TIME, "nmt_tut"); });

const drive::Sample kMoreCustomers(UIConstants::UINeedMoreCustomer,
                                   [] { OfferIn(5, MODE_GAMEPLAY::RUSH_HOUR, "nmc_tut"); });

const drive::Sample kSecondChance(UIConstants::UINeedSecondChance,
                                  [] { OfferIn(7, MODE_GAMEPLAY::NO_BURNT, "gameplay_AfterShowWarningPopup_NSC"); });

}  // namespace
