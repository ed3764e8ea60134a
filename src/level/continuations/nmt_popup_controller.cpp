/*
 * Fills in the offer of extra seconds once the time is up. Setups writes the configured number of
 * seconds into the reason and the bonus label, then leaves the choice between booster, price and
 * free deal to ShowDeal. The other overrides supply this booster's tutorial keys, purchase count
 * and flight target.
 */
#include "level/continuations/nmt_popup_controller.h"

#include "kitchen/config/configs_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/play/gameplay_manager.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(NMTPopupController, centerBonusText);

void NMTPopupController::Setups() {
    const int seconds = Gameplay::ConfigsManager::Instance()->OfferSecondsWhenOutOfTime();
    if (!Gameplay::APIManager::IsLevelDebugMode()) {
        I18nExtension::SetTextI18n(warningPopupReasonText, "GamePlay/WARNING_POPUP_TIME_REASON2", {{"TIME", seconds}});
    }
    // With 30 seconds configured the label reads +30, the same number that the reason text gets.
    centerBonusText->SetText(Format("+{}", seconds));
    ShowDeal(BOOST_TYPE::NMT);
    ShowCommonSprite(imgIcon, "iconTime");
}

void NMTPopupController::ShowFocusAnim() {
    FocusOnGoal("t_mode_gp", {});
}

bool NMTPopupController::CheckShowTutorialEndOfBooter() {
    return StartBoosterTutorial("nmt_tut");
}

void NMTPopupController::TrackBuyBoostEvent() {
    TrackPurchase(BOOST_TYPE::NMT, Gameplay::GameplayManager::Instance()->WarningPopupUseGemsIndex_NMT);
}

Ref<Node> NMTPopupController::FlightTarget() const {
    return SupportUIGameplay::Instance()->iconTime;
}
