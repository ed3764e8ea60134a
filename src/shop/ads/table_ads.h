#pragma once

#include "engine/engine.h"
#include "engine/io/settings.h"

// How often one place of the game shows an interstitial.
struct InterstitialCallConfig {
    bool can_show = false;
    int num_show = 1;
    bool reset_session = false;
    FIELDS(can_show, num_show, reset_session);
};

// The remote switches of interstitials.
struct AdsRemoteConfig {
    int enable_interstitial_ads = 0;
    int enable_interstitial_pack = 0;
    FIELDS(enable_interstitial_ads, enable_interstitial_pack);
};

// The ad settings. They come from the remote configuration, and the preferences carry them to the next run. The
// unit ids start as the installation's settings, which ship none of a real network.
struct TableAds {
    // Takes the values of the last run, and the built-in ones where there are none.
    void InitDefaultConfig();
    void saveRemoteConfigValue();
    // Replaces adsRemoteConfig. Throws JsonError for a malformed text.
    void ParseAdsConfig(std::string_view json);

    std::string KEY_INTERSTITIAL = Settings::Get("ad_unit_interstitial");
    std::string KEY_REWARDED_VIDEO = Settings::Get("ad_unit_rewarded_video");
    int InterstitialCondition_min_level = 25;
    int InterstitialCondition_min_seconds = 60;
    int InterstitialCondition_default_can_show = 0;
    int InterstitialCondition_default_num_show = 5;
    int VideoAdsButtonShowTimesPerDay = 10;
    int VideoAdsWinTimesToShowButton = 1;
    int LevelToReachAdsButton = 3;
    std::string UserPredictionType = "DEFAULT";
    int RewardInMap_Min_Gem = 1;
    int RewardInMap_Max_Gem = 2;
    int RewardInMap_Max_PerDay = 100;
    int RewardInMap_Second_Limit = 1800;
    AdsRemoteConfig adsRemoteConfig;
    OrderedMap<std::string, InterstitialCallConfig> InterstitialCallDict;
};
