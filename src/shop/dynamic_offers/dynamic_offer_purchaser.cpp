/*
 * Stores the current moment as the start of the special offer's cool-down, but just while that key
 * is empty, so repeated calls keep the first start.
 */
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"

#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

}  // namespace

void DynamicOfferPurchaser::SetCoolDownTimeFromSpecialOffer() {
    if (!Common().GetString(KEY_COOL_DOWN_TIME_SPECIAL_OFFER).empty()) return;
    Common().SetString(KEY_COOL_DOWN_TIME_SPECIAL_OFFER, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
}
