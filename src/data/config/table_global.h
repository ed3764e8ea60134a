/*
 * Carries the game's loose tunables as one plain data object, which the two loaders of ObjectTable
 * read from a single JSON file. The small structs are rows of lists inside it, while
 * LevelConfigure serves both the gates and the lists of special levels. Nothing is computed or
 * checked here, so whoever reads a field must respect its unit, its special values and the chance
 * that a list is empty. Some initial values come from Settings, which therefore has to be ready
 * before a table is made.
 */
#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "engine/io/settings.h"

// The coin bonus after so many wins in a row.
struct WinningStreakModel {
    int coinBonus = 0;
    // A count of wins, not a length of time: a row with `coinBonus` 50 and `winTime` 3 stands for
    // 50 coins after three wins in a row.
    int winTime = 0;
    FIELDS(coinBonus, winTime);
};

// A level whose tutorial is skipped once the guided tutorial `ignored_key` is finished.
struct TutorialIgnoredData {
    int rest_id = 0;
    // The tier is declared before the level here, whereas the constructor of LevelConfigure takes
    // the level first. Values copied by position from one to the other would swap the two.
    int tier = 0;
    int level = 0;
    std::string ignored_key;
    FIELDS(rest_id, tier, level, ignored_key);
};

// The combo windows of some restaurants.
struct ComboTimeConfig {
    int is_default = 0;
    float combo_time = 0;
    float combo_boost_time = 0;
    // One row can serve several restaurants, which then share both windows.
    std::vector<int> rest_ids;
    FIELDS(is_default, combo_time, combo_boost_time, rest_ids);
};

// The tunables that belong to no table of their own.
struct TableGlobal : ObjectTable<TableGlobal> {
    // Both loaders use this name, so the downloaded copy and the shipped one must be called the
    // same. A file that can't be read gives a null table, not one filled with the initial values
    // below.
    static constexpr const char* TABLE_NAME = "table_global.json";
    using Gate = std::optional<LevelConfigure>;

    // The level at which each feature opens. An absent gate is closed.
    Gate dailyBonusCfg = LevelConfigure(1, 1, 1);
    // The arguments are restaurant, level and tier, so this is level 11 of restaurant 1 in its
    // first tier. The fields of LevelConfigure are declared in another order, with the level
    // first.
    Gate dailyBonusNotificationCfg = LevelConfigure(1, 11, 1);
    Gate upgradeCfg = LevelConfigure(1, 1, 1);
    Gate dailyHappinessCfg = LevelConfigure(1, 1, 1);
    // An absent gate differs from a default LevelConfigure, which is restaurant 1, level 1, tier
    // 1. The optional has to be tested before it is read, or a closed feature would have no level
    // to compare with.
    Gate unlockDailyQuest = LevelConfigure(5, 1, 1);
    Gate socialCfg = LevelConfigure(1, 1, 1);
    Gate showStarterPack = LevelConfigure(1, 1, 1);
    Gate unlockEvent = LevelConfigure(1, 1, 1);    // The weekly event.
    Gate unlockEventCT = LevelConfigure(4, 1, 1);  // The tournament.
    Gate unlockProfile = LevelConfigure(1, 1, 1);
    Gate unlockWatchAd = LevelConfigure(1, 1, 1);
    Gate unlockBook = LevelConfigure(1, 3, 1);  // The recipe collection.
    Gate unlockWorldTour = LevelConfigure(1, 1, 1);
    Gate levelConnectFb = LevelConfigure(4, 4, 1);
    Gate lvl_rate = LevelConfigure(1, 1, 1);
    Gate unlock_ads_double = LevelConfigure(1, 1, 1);
    Gate unlock_ads_dailybonus = LevelConfigure(1, 1, 1);
    Gate unlock_navigation = LevelConfigure(1, 1, 1);
    Gate levelUnlockNoAds = LevelConfigure(4, 6, 1);
    Gate unlockAdsOfferWall = LevelConfigure(4, 16, 1);
    Gate welcome_back_unlock = LevelConfigure(4, 16, 1);
    // Level and tier are 0 here, lower than in the other gates, whose numbers start at 1. Code
    // that uses a gate's level or tier as a position in a list has to allow for this.
    Gate update_reward_unlock = LevelConfigure(4, 0, 0);
    Gate kitchen_rival_unlock = LevelConfigure(4, 5, 1);
    int levelUnlockPreview = 8;

    // Levels that are treated specially.
    std::vector<LevelConfigure> showUpgradePopup;
    // Each entry names one tier of one level, again as restaurant, level, tier: these are levels 4
    // and 5 of restaurant 1, in the first tier alone.
    std::vector<LevelConfigure> levels_dont_show_nmt_nmc = {{1, 4, 1}, {1, 5, 1}};
    // An entry covers a single tier, so levels 5, 6 and 7 of restaurant 1 need three entries each,
    // nine in all. To add a whole level, add every one of its tiers.
    std::vector<LevelConfigure> levels_lose_upgrade_reminder = {{1, 5, 1}, {1, 5, 2}, {1, 5, 3}, {1, 6, 1}, {1, 6, 2},
                                                                {1, 6, 3}, {1, 7, 1}, {1, 7, 2}, {1, 7, 3}};
    std::vector<LevelConfigure> levels_lose_upgrade_ingre_reminder = {{1, 11, 1}};
    // Whole restaurants, unlike the lists above, which name single tiers.
    std::vector<int> disable_replay_rest = {1};
    std::vector<TutorialIgnoredData> listIgnoredTut;

    // Switches: 1 or 0.
    int enableChat = 0;
    int enableChatSticker = 1;
    int enableSpinWheel = 0;
    int starterpackFailAb = 0;
    int enableCoinPack = 0;
    int enableInvite = 0;
    int enable_special_offer = 1;
    int enable_starterpack_v2 = 0;
    int enable_new_reward_logic = 0;
    int force_new_iap_reward = 0;
    int enable_inapp_review = 0;
    int auto_recommend_upgrade = 0;
    int enableWinningStreak = 0;
    int enable_golden_box = 0;
    int enable_dailybonus_missout = 0;
    int disable_achievement = 0;
    int ab_test_desgin_star_gift = 0;
    int unicorn_popup_show = 1;
    int world_tour_new_live_system = 1;
    int enable_api_tracking = 0;
    int enable_api_server_url_ab = 0;
    int enable_upgrade_recommend_bubble = 1;
    int enable_update_reward = 1;
    int enable_saved_progress_popup = 1;
    int enable_tracking_sync_data = 1;
    int enable_basic_info_sync = 1;
    int enable_snow_fx = 1;
    int enable_local_notification = 1;
    int enable_tracking_total_spent = 1;
    int enable_inter_ads = 1;
    int enable_watch_ads_shop = 1;
    int enable_no_ads_pack = 1;
    int enable_offer_wall_ads = 1;
    int enable_warning_watch_ads = 1;
    int enable_inter_tracking = 1;
    int enable_inter_tracking_group_event = 0;
    int disable_logout_fb = 0;
    int disable_login_fb = 0;
    int enable_server_error_popup = 0;
    int enable_email_gift_code = 1;
    int enable_quit_game_popup = 1;
    int enable_welcome_back = 1;
    // The only switch of this group that is a bool. In JSON its value is true or false, where the
    // others are numbers.
    bool disableLimitAdsUpgrade = true;

    // Prompts and the profile.
    std::vector<int> countLvRate;  // Levels before each rating prompt. The last repeats.
    int max_rate_click_in_version = 1;
    int countMapShowInvite = 5;
    int nameMinLength = 3;
    int nameMaxLength = 30;
    // Days, unlike the lengths of time further down, which are in seconds.
    int daysTochangeName = 30;

    // Upgrades and their deliveries. Here and below, lengths of time are in seconds.
    int deliverCostTimeSecs = 60;
    // Works together with `deliverCostTimeSecs`: at 1 gem for each 60 seconds, a delivery with 300
    // seconds left costs 5 gems. Halving the seconds doubles the price just as doubling this rate
    // does.
    int deliverCostRate = 1;  // Gems for each `deliverCostTimeSecs` left.
    int deliverMinTime = 60;
    // A flat price for the end of a delivery. With the initial values it agrees with the rate
    // above, since 60 seconds cost 1 gem either way; a change to one side alone makes the price
    // jump at that point.
    int deliverCostMinTime = 1;            // Gems within the last `deliverMinTime`.
    // 900 seconds are 15 minutes: a delivery with 14 minutes left is ended by one ad, one with 16
    // minutes left is not.
    int upgrade_reduce_time_finish = 900;  // An ad ends a delivery that has no more than this left.
    float upgrade_reduce_ratio = 0.5f;
    int watch_ads_upgrade_limit = 30;
    int total_win_show_upgrade = 4;
    int total_lose_show_upgrade = 2;
    int total_win_show_upgrade2 = 0;
    int enable_show_upgrade_win = 1;
    int enable_show_upgrade_lose = 1;
    int enable_show_upgrade_rest_order = 4;
    // At 50 coins for a gem, 500 coins are worth 10 gems. As this is a divisor when coins are
    // turned into gems, it must not be 0, and neither must the rates by restaurant.
    int upgrade_exchange_rate_default = 50;              // Coins for a gem.
    // Starts empty, so a restaurant may have no entry of its own.
    OrderedMap<int, int> upgrade_exchange_rate_configs;  // The same, by restaurant.

    // Offers.
    int timeNoDelivery = 7200;
    int numbonus = 100;
    int numbonus_OfferBoost = 100;
    int numberGemOffer1 = 80;
    int beginner_pack_show_count = 5;
    int sale_starterpack_beginner = 40;
    int rewardGemInShop = 1;
    std::string time_end_change_reward;
    // About 30 days, in seconds: 2630000 / 86400 is 30.4.
    int unicorn_popup_show_interval = 2630000;

    // Ads. A limit of -1 is none.
    OrderedMap<std::string, Gate> list_inter_show_place;
    int default_inter_show_place = 0;
    int watch_ad_max_count = 20;
    int watch_ad_no_timer = 1;
    // Six minutes.
    int watch_ad_interval = 360;
    std::vector<GameRewardItem> watch_ad_reward;
    std::vector<GameRewardItem> watch_ad_shop_reward;
    // The -1 has to be tested before any comparison with a count: 0 >= -1 holds, so a plain check
    // would take the limit as reached from the start.
    int disable_watch_ads_iap_count = -1;
    int limit_watch_ads_game_win = -1;
    // Settings is asked each time a TableGlobal is constructed, not once for the program, so a
    // table made before the settings are ready would start with the wrong key.
    std::string iron_source_android_app = Settings::Get("iron_source_android_app");
    std::vector<std::string> iron_source_android_instance;
    std::string tapjoy_android_sdk_key = Settings::Get("tapjoy_android_sdk_key");

    // In a level. The prices to continue go by attempt, and the last repeats.
    std::vector<int> gemsToContinueWhenNMT;
    std::vector<int> gemsToContinueWhenNMC;
    std::vector<int> gemsToContinueWhenNSC;
    // Floats in seconds, so that fractions such as the 0.5 of the boosts below can be set.
    float delayWhenOverTimeMode = 2;
    float delayAfterPressCloseNSCPopupAndLoseGame = 2;
    float delayAutoServeBoost = 0.5f;
    float delayAutoServeBoost_Bubble = 0.5f;
    float timeComboGamePlay = 3;
    std::vector<std::string> comboAvailableGameplayModes;
    std::vector<std::string> listDrink;
    std::vector<std::string> listDrinkTurkish;  // Restaurant 15 has its own.
    std::vector<WinningStreakModel> winningStreakData;
    std::vector<std::string> recommend_boost_text;
    int recommend_boost_hand_min_level = 10;
    int recommend_boost_lose_count = 2;
    int countLevelNotUseBoost = 2;

    // Gifts.
    int reward_tut_lollipop = 2;
    GameRewards reward_tut_fail;
    GameRewards reward_tut_login;
    GameRewards reward_join_newsletter;
    GameRewards reward_tut_rate;
    GameRewards rewardInvite;
    // Designated initialisers must follow the order in which GameRewardItem declares its members.
    // Members not named here keep their own defaults.
    GameRewardItem email_gift_code_reward = {.type = REWARD_TYPE::GEM, .quantity = 20};
    int email_gift_code_code_lenght = 10;
    int email_gift_code_email_lenght = 255;
    // Days, where most times nearby are in seconds: 15 days are 15 * 86400 = 1296000 seconds. The
    // value has to be converted before it is compared with a difference in seconds.
    int email_gift_code_interval = 15;   // Days.
    int email_gift_code_interval2 = 60;  // Days, once dismissed.
    int welcome_back_days = 8;
    std::vector<GameRewardItem> welcome_back_reward;
    std::vector<GameRewardItem> listUpdateRewardVersion;
    std::string linkUpdateRewardVersionIcon;

    // Notifications. Each entry of a list is one notification, that long before the end.
    std::vector<int> starterPackPushNoti = {86400, 43200, 3600};
    std::vector<int> starterPackV2PushNoti = {3600};
    std::vector<int> eventWqtPushNoti = {3600};
    std::vector<int> eventKRPushNoti = {3600};
    std::vector<int> eventWorldTourPushNoti = {3600};
    std::vector<int> eventTeamQuestPushNoti = {3600};
    // A single number rather than a list, so it describes one notification.
    int eventStartTimePushNoti = 3600;
    // 15 minutes.
    int pushNotificationFor2ndSession = 900;

    // The world tour's hearts.
    int world_tour_max_live = 5;
    int world_tour_live_refill_interval = 3600;
    int world_tour_live_refill_cost = 250;
    // Equal to `world_tour_max_live`, so one purchase is worth a full set of hearts. If the
    // maximum is raised alone, a purchase no longer fills an empty set.
    int world_tour_live_refill_buy_reward = 5;
    int world_tour_max_watch_ads_per_day = 2;
    int world_tour_reward_live_ads = 1;

    // Experiments, analytics and addresses.
    std::string event_popup_ab_test_variant = "control_group";
    std::string wqt_event_variant;
    OrderedMap<std::string, std::string> apiServerUrlAB;
    std::string DB_VERSION;
    int tracking_level_attempts = 20;
    std::vector<int> list_tracking_total_spent = {20, 30, 50};
    // Only the path is written here; Settings::ServerUrl turns it into the address, again at each
    // construction of the table.
    std::string server_config_file =
        Settings::ServerUrl("files/Velmora/LiveVersion/Common/Quorvant/utc_config_v2.json");
    std::string link_app_android;
    std::string link_face;
    std::string link_instagram;
    std::string link_policy;

    // The rest of the file, which few rules read.
    Gate unlockShop = LevelConfigure(1, 1, 1);
    Gate unlockAchi = LevelConfigure(1, 1, 1);
    Gate unlockLeaderBoard = LevelConfigure(1, 1, 1);
    Gate iosTrackingUnLock = LevelConfigure(1, 7, 1);
    Gate unlock_server_error = LevelConfigure(4, 3, 1);
    Gate unlock_server_error_user_id = LevelConfigure(1, 1, 1);
    int lvl_login = 9;
    int sale_starterpack_beginner_new = 77;
    int enable_save_text = 1;
    int enable_coroutine_iap = 0;
    // One day, in seconds.
    int watch_ad_time_reset = 86400;
    int timeshowAnimBoostsGameplay = 15;
    int enable_upgrade_deliver_time = 0;
    // The lower end of a range whose upper end is `fakeMessageMax`. Keep it no greater than that;
    // the same goes for the replay pair below.
    int fakeMessageMin = 2;
    int fakeMessageMax = 6;
    int fakeMessageReplayMin = 2;
    int fakeMessageReplayMax = 6;
    int fakeInitCount = 1000;
    int dailyBonusPushDay = 15;
    int upgradeButtonStype = 0;
    int upgradeButtonSwap = 0;
    std::string disable_achievement_version;
    int disable_achievement_check_app_version = 0;
    int enable_text_cheat_button_level = 0;
    float unicorn_price = 32;
    // Hour, minute and second are kept apart in these three fields, so 17, 0, 0 must not be read
    // as a number of seconds like the other times.
    int heart_infinity_push_hour = 17;
    int heart_infinity_push_min = 0;
    int heart_infinity_push_sec = 0;
    std::string start_version_ab;
    // Two hours, as is the limit for the chat below.
    int limitTimeUpgradePushNoti = 7200;
    int limitChatPushNoti = 7200;
    // One and a half times the 3 seconds of `timeComboGamePlay`.
    float boostTimeComboGamePlay = 4.5f;
    std::vector<ComboTimeConfig> combo_time_config;
    std::vector<ComboTimeConfig> combo_time_config_wqt;
    int enable_time_combo_per_rest = 0;
    // This switch starts at 1 while `combo_time_config_wqt` starts empty, so being switched on
    // does not mean that there is a row to find.
    int enable_time_combo_per_rest_wqt = 1;
    int levelShowNewRestNoAds = 5;
    int enable_preload_reward_video = 1;
    int enable_login_apple = 1;
    std::string keyTutConnectFb = "Social/tut_fb_connect2";
    int numberGemOffer2 = 120;
    GameRewards reward_unlock_level;
    GameRewards reward_unlock_rest;
    std::string link_app_ios;
    std::string link_email;
    std::vector<std::string> feedBackComboBox;
    std::string default_key_reward_video_android;
    std::string default_key_interstitial_android;
    std::string default_key_reward_video_ios;
    std::string default_key_interstitial_ios;
    OrderedMap<std::string, std::string> key_reward_video_android;
    OrderedMap<std::string, std::string> key_interstitial_android;
    OrderedMap<std::string, std::string> key_reward_video_ios;
    OrderedMap<std::string, std::string> key_interstitial_ios;
    std::string iron_source_ios_app = Settings::Get("iron_source_ios_app");
    std::vector<std::string> iron_source_ios_instance;
    std::string tapjoy_ios_sdk_key = Settings::Get("tapjoy_ios_sdk_key");
    // Ends in the same file name as `server_config_file` but lies under another folder, so the two
    // addresses can serve different contents.
    std::string server_config_file_dev = Settings::ServerUrl("files/Velmora/TestVersion/Common/utc_config_v2.json");

    // Ties the members to the JSON. A new tunable needs both its declaration above and its name
    // here; with the declaration alone it would keep its initial value whatever the file says. The
    // names are also the keys, so renaming a member means renaming the key in the downloaded and
    // the shipped file.
    FIELDS(dailyBonusCfg, dailyBonusNotificationCfg, upgradeCfg, dailyHappinessCfg, unlockDailyQuest, socialCfg,
           showStarterPack, unlockEvent, unlockEventCT, unlockProfile, unlockWatchAd, unlockBook, unlockWorldTour,
           levelConnectFb, lvl_rate, unlock_ads_double, unlock_ads_dailybonus, unlock_navigation, levelUnlockNoAds,
           unlockAdsOfferWall, welcome_back_unlock, update_reward_unlock, kitchen_rival_unlock, levelUnlockPreview,
           showUpgradePopup, levels_dont_show_nmt_nmc, levels_lose_upgrade_reminder, levels_lose_upgrade_ingre_reminder,
           disable_replay_rest, listIgnoredTut, enableChat, enableChatSticker, enableSpinWheel, starterpackFailAb,
           enableCoinPack, enableInvite, enable_special_offer, enable_starterpack_v2, enable_new_reward_logic,
           force_new_iap_reward, enable_inapp_review, auto_recommend_upgrade, enableWinningStreak, enable_golden_box,
           enable_dailybonus_missout, disable_achievement, ab_test_desgin_star_gift, unicorn_popup_show,
           world_tour_new_live_system, enable_api_tracking, enable_api_server_url_ab, enable_upgrade_recommend_bubble,
           enable_update_reward, enable_saved_progress_popup, enable_tracking_sync_data, enable_basic_info_sync,
           enable_snow_fx, enable_local_notification, enable_tracking_total_spent, enable_inter_ads,
           enable_watch_ads_shop, enable_no_ads_pack, enable_offer_wall_ads, enable_warning_watch_ads,
           enable_inter_tracking, enable_inter_tracking_group_event, disable_logout_fb, disable_login_fb,
           enable_server_error_popup, enable_email_gift_code, enable_quit_game_popup, enable_welcome_back,
           disableLimitAdsUpgrade, countLvRate, max_rate_click_in_version, countMapShowInvite, nameMinLength,
           nameMaxLength, daysTochangeName, deliverCostTimeSecs, deliverCostRate, deliverMinTime, deliverCostMinTime,
           upgrade_reduce_time_finish, upgrade_reduce_ratio, watch_ads_upgrade_limit, total_win_show_upgrade,
           total_lose_show_upgrade, total_win_show_upgrade2, enable_show_upgrade_win, enable_show_upgrade_lose,
           enable_show_upgrade_rest_order, upgrade_exchange_rate_default, upgrade_exchange_rate_configs, timeNoDelivery,
           numbonus, numbonus_OfferBoost, numberGemOffer1, beginner_pack_show_count, sale_starterpack_beginner,
           rewardGemInShop, time_end_change_reward, unicorn_popup_show_interval, list_inter_show_place,
           default_inter_show_place, watch_ad_max_count, watch_ad_no_timer, watch_ad_interval, watch_ad_reward,
           watch_ad_shop_reward, disable_watch_ads_iap_count, limit_watch_ads_game_win, iron_source_android_app,
           iron_source_android_instance, tapjoy_android_sdk_key, gemsToContinueWhenNMT, gemsToContinueWhenNMC,
           gemsToContinueWhenNSC, delayWhenOverTimeMode, delayAfterPressCloseNSCPopupAndLoseGame, delayAutoServeBoost,
           delayAutoServeBoost_Bubble, timeComboGamePlay, comboAvailableGameplayModes, listDrink, listDrinkTurkish,
           winningStreakData, recommend_boost_text, recommend_boost_hand_min_level, recommend_boost_lose_count,
           countLevelNotUseBoost, reward_tut_lollipop, reward_tut_fail, reward_tut_login, reward_join_newsletter,
           reward_tut_rate, rewardInvite, email_gift_code_reward, email_gift_code_code_lenght,
           email_gift_code_email_lenght, email_gift_code_interval, email_gift_code_interval2, welcome_back_days,
           welcome_back_reward, listUpdateRewardVersion, linkUpdateRewardVersionIcon, starterPackPushNoti,
           starterPackV2PushNoti, eventWqtPushNoti, eventKRPushNoti, eventWorldTourPushNoti, eventTeamQuestPushNoti,
           eventStartTimePushNoti, pushNotificationFor2ndSession, world_tour_max_live, world_tour_live_refill_interval,
           world_tour_live_refill_cost, world_tour_live_refill_buy_reward, world_tour_max_watch_ads_per_day,
           world_tour_reward_live_ads, event_popup_ab_test_variant, wqt_event_variant, apiServerUrlAB, DB_VERSION,
           tracking_level_attempts, list_tracking_total_spent, server_config_file, link_app_android, link_face,
           link_instagram, link_policy, unlockShop, unlockAchi, unlockLeaderBoard, iosTrackingUnLock,
           unlock_server_error, unlock_server_error_user_id, lvl_login, sale_starterpack_beginner_new, enable_save_text,
           enable_coroutine_iap, watch_ad_time_reset, timeshowAnimBoostsGameplay, enable_upgrade_deliver_time,
           fakeMessageMin, fakeMessageMax, fakeMessageReplayMin, fakeMessageReplayMax, fakeInitCount, dailyBonusPushDay,
           upgradeButtonStype, upgradeButtonSwap, disable_achievement_version, disable_achievement_check_app_version,
           enable_text_cheat_button_level, unicorn_price, heart_infinity_push_hour, heart_infinity_push_min,
           heart_infinity_push_sec, start_version_ab, limitTimeUpgradePushNoti, limitChatPushNoti,
           boostTimeComboGamePlay, combo_time_config, combo_time_config_wqt, enable_time_combo_per_rest,
           enable_time_combo_per_rest_wqt, levelShowNewRestNoAds, enable_preload_reward_video, enable_login_apple,
           keyTutConnectFb, numberGemOffer2, reward_unlock_level, reward_unlock_rest, link_app_ios, link_email,
           feedBackComboBox, default_key_reward_video_android, default_key_interstitial_android,
           default_key_reward_video_ios, default_key_interstitial_ios, key_reward_video_android,
           key_interstitial_android, key_reward_video_ios, key_interstitial_ios, iron_source_ios_app,
           iron_source_ios_instance, tapjoy_ios_sdk_key, server_config_file_dev);
};
