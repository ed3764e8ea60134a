// The starter pack of the second kind, the first special offer and the gem special offer are not built yet: none
// is ever due, and their buttons stay hidden.

#include "shop/special_offers/gem_special_offer_manager.h"
#include "shop/special_offers/special_offer_button.h"
#include "shop/special_offers/special_offer_manager.h"
#include "shop/special_offers/ui_special_offer.h"
#include "shop/special_offers/ui_special_offer_v2.h"
#include "shop/starter_packs/starter_pack_v2_controller.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"

bool StarterPackV2Manager::CanAutoPopup() {
    return false;
}
bool StarterPackV2Manager::CanShowButton(TimeSpan& timeLeft) {
    timeLeft = {};
    return false;
}

COMPONENT_FIELDS(StarterPackV2Controller);
void StarterPackV2Controller::Init(const StarterPackV2Data&, POPUP_SHOW_TYPE) {}

bool SpecialOfferManager::CanAutoPopup() {
    return false;
}
bool SpecialOfferManager::CanShowButton() {
    return false;
}
void SpecialOfferManager::GetTimeLeft(TimeSpan& timeLeft, DateTime& end, bool& isEmptyTimeKey) {
    timeLeft = {};
    end = DateTime::MinValue();
    isEmptyTimeKey = true;
}
void SpecialOfferManager::CheckIfNeedIgnoredTime() {}
void SpecialOfferManager::Reset() {}

COMPONENT_FIELDS(SpecialOfferButton);
void SpecialOfferButton::SetCountDown(const std::string&) {}

Action GemSpecialOfferManager::CanAutoPopup(const Action& nextAction) {
    return nextAction;
}

COMPONENT_FIELDS(UISpecialOffer);
void UISpecialOffer::SetOpenType(POPUP_SHOW_TYPE) {}
