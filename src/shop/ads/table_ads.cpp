/*
 * Carries the ad settings from one run to the next through the preferences. Two tables pair each
 * preference name with a TableAds field, and loading and saving both walk them, so the two can't
 * drift apart.
 */
#include "shop/ads/table_ads.h"

#include "engine/io/prefs.h"

namespace {

// A new setting of either type needs only a row in its table. Changing a name leaves the value
// saved under the old one unread.
template <class T>
struct Mirror {
    const char* preference;
    T TableAds::* field;
};

constexpr Mirror<std::string> kMirroredTexts[] = {
    {"KEY_INTERSTITIAL", &TableAds::KEY_INTERSTITIAL},
    {"KEY_REWARDED_VIDEO", &TableAds::KEY_REWARDED_VIDEO},
};

constexpr Mirror<int> kMirroredInts[] = {
    {"InterstitialCondition_min_level", &TableAds::InterstitialCondition_min_level},
    {"InterstitialCondition_min_seconds", &TableAds::InterstitialCondition_min_seconds},
    {"InterstitialCondition_default_can_show", &TableAds::InterstitialCondition_default_can_show},
    {"InterstitialCondition_default_num_show", &TableAds::InterstitialCondition_default_num_show},
    {"VideoAdsButtonShowTimesPerDay", &TableAds::VideoAdsButtonShowTimesPerDay},
    {"VideoAdsWinTimesToShowButton", &TableAds::VideoAdsWinTimesToShowButton},
    {"LevelToReachAdsButton", &TableAds::LevelToReachAdsButton},
    {"RewardInMap_Min_Gem", &TableAds::RewardInMap_Min_Gem},
    {"RewardInMap_Max_Gem", &TableAds::RewardInMap_Max_Gem},
    {"RewardInMap_Max_PerDay", &TableAds::RewardInMap_Max_PerDay},
    {"RewardInMap_Second_Limit", &TableAds::RewardInMap_Second_Limit},
};

}  // namespace

void TableAds::InitDefaultConfig() {
    TableAds defaults;
    // Differs from the field's own initial 0: with nothing saved, this setting loads as 1, while
    // InterstitialCondition_min_level loads as its initial 25.
    defaults.InterstitialCondition_default_can_show = 1;
    for (const auto& [key, field] : kMirroredTexts) this->*field = Prefs::GetString(key, defaults.*field);
    for (const auto& [key, field] : kMirroredInts) this->*field = Prefs::GetInt(key, defaults.*field);
    // Has no row in the tables, so it goes back to its default here.
    UserPredictionType = defaults.UserPredictionType;
}

void TableAds::saveRemoteConfigValue() {
    for (const auto& [key, field] : kMirroredTexts) Prefs::SetString(key, this->*field);
    for (const auto& [key, field] : kMirroredInts) Prefs::SetInt(key, this->*field);
}

void TableAds::ParseAdsConfig(std::string_view json) {
    // A parse that throws never reaches the assignment, and the previous switches stay.
    adsRemoteConfig = ParseJson<AdsRemoteConfig>(json);
}
