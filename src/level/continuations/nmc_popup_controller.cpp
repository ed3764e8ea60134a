/*
 * Fills in the offer for BOOST_TYPE::NMC: its reason text, deal, focus, tutorial and purchase
 * tracking. The base class decides when each is used.
 */
#include "level/continuations/nmc_popup_controller.h"

#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/play/gameplay_manager.h"
#include "ui/i18n/i18n_manager.h"

COMPONENT_FIELDS(NMCPopupController);

void NMCPopupController::Setups() {
    // In level debug mode the label keeps the text it already has. Otherwise NUM_CUS takes its
    // number from the config.
    if (!Gameplay::APIManager::IsLevelDebugMode()) {
        I18nManager::SetLabelTerm(warningPopupReasonText, "GamePlay/NEED_MORE_CUSTOMER_REASON2",
                                  {{"NUM_CUS", Gameplay::ConfigsManager::Instance()->OfferCusWhenRushHour()}});
    }
    ShowDeal(BOOST_TYPE::NMC);
    ShowCommonSprite(imgIcon, "iconCus");
}

void NMCPopupController::ShowFocusAnim() {
    FocusOnGoal("cus_mode_gp", "guild_customer_icon");
}

bool NMCPopupController::CheckShowTutorialEndOfBooter() {
    // The order matters: outside gameplay the tutorial is not even started, and the result is
    // false.
    return ZanforUtilities::IsInGameplay() && StartBoosterTutorial("nmc_tut");
}

void NMCPopupController::TrackBuyBoostEvent() {
    // The index is read from GameplayManager at the moment of tracking.
    TrackPurchase(BOOST_TYPE::NMC, Gameplay::GameplayManager::Instance()->WarningPopupUseGemsIndex_NMC);
}

Ref<Node> NMCPopupController::FlightTarget() const {
    return SupportUIGameplay::Instance()->iconCus;
}
