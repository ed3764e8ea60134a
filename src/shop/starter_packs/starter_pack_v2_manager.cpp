/*
 * Decides whether the kitchen pack is on offer from two values in the common save, the bought mark
 * and the end of the countdown. CanAutoPopup writes the end at the first pop; the map's button and
 * the window's clock only read it. Booking a purchase sets the mark, after which neither the pop
 * nor the button is offered.
 */
#include "shop/starter_packs/starter_pack_v2_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "shop/starter_packs/table_starter_pack_v2.h"
#include "upgrades/rules/upgrade_utils.h"

namespace {

constexpr int kDeli = 4;

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const StarterPackV2Data& Data() {
    return GameConfigManager::Instance()->tableStarterPackV2->data;
}

bool Enabled() {
    return GameConfigManager::Instance()->tableGlobal->enable_starterpack_v2 != 0;
}

bool Open() {
    return Enabled() && GameUtils::IsFeatureUnlocked(Data().unlock_at) &&
           Common().GetInt(StarterPackV2Manager::KEY_BUY) != 1;
}

// False for a missing end as well as for text that does not parse; CanAutoPopup tells the two
// apart by looking at the text.
bool ReadEnd(DateTime& end) {
    return DateTimeUtils::TryParseExactFormat(Common().GetString(StarterPackV2Manager::KEY_TIME), end);
}

bool DeliUnlocked() {
    // A restaurant without save data counts as still locked.
    DataRestaurant* deli = DataManager::GetDataRes(kDeli);
    return deli && deli->UnlockState() == 1;
}

}  // namespace

bool StarterPackV2Manager::CanShowButton(TimeSpan& timeLeft) {
    // Every refusal leaves the smallest possible span, so a caller that reads it anyway sees no
    // time left.
    timeLeft = TimeSpan(std::numeric_limits<int64_t>::min());
    DateTime end;
    if (!Open() || !ReadEnd(end)) return false;
    const TimeSpan left = end - DateTime::Now();
    if (left.TotalSeconds() <= 0) return false;
    timeLeft = left;
    return true;
}

bool StarterPackV2Manager::CanAutoPopup() {
    if (!Enabled() || autoPopupCalled || !Open()) return false;
    DateTime end;
    if (!ReadEnd(end)) {
        // An unreadable end, or a deli opened before the first pop, means the pack never starts.
        if (!Common().GetString(KEY_TIME).empty() || DeliUnlocked()) return false;
        // The end is stored as a date, not as a remaining time. With a countdown of 3600 a first
        // pop at 10:00 ends at 11:00, and a restart in between does not extend it.
        Common().SetString(KEY_TIME, DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(Data().count_down)));
    } else if ((end - DateTime::Now()).TotalSeconds() <= 0) {
        return false;
    }
    // Set only when the pack really pops, so a refused call can succeed later in the same launch.
    autoPopupCalled = true;
    return true;
}

int StarterPackV2Manager::GetTimeCountDown() {
    DateTime end;
    if (!ReadEnd(end)) return -1;
    return (end - DateTime::Now()).WholeSeconds();
}

void StarterPackV2Manager::OnBuy() {
    Common().SetInt(KEY_BUY, 1);
}

void StarterPackV2Manager::BookPurchase(const std::vector<int>& upgradeRest) {
    // The mark comes before the upgrades, so the pack already counts as bought while they run.
    OnBuy();
    for (const int restaurant : upgradeRest) UpgradeUtils::ForceUpgradeRestId(restaurant);
}

int StarterPackV2Manager::FirstUpgradeRest(const std::vector<int>& upgradeRest) {
    return upgradeRest.empty() ? 1 : upgradeRest.front();
}
