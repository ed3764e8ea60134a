#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// When an event popup shows, and what it marks. A limit of -1 is not set.
struct EventPopupCondition {
    std::string show_if_has_key;
    int show_if_id_expried = 0;
    std::string set_key_claim;
    std::string show_if_has_download_key;
    std::string set_key_buy_offer;
    int unlockAtResId = 0;
    int unlockAtLvl = 0;
    int show_limit_per_day = 0;
    std::string count_down_to;
    int is_event_endless = 0;
    int show_by_win_count = -1;
    int is_special_event = 0;
    float sale_ratio = 0;
    int show_after_seconds = 0;
    int view_if_id = 0;
    int view_if_not_id = 0;
    int need_set_view_id = 0;
    std::string clear_view_ids;
    int time_next_view = 0;
    int show_if_other_day = 0;
    int show_button = 0;
    std::string button_bundle_url;
    std::string button_bundle_name;
    int button_align = 1;
    int button_position = 0;
    std::string iapKey;
    float purchase_spent_min = -1;
    float purchase_spent_max = -1;
    std::vector<std::string> target_contries_code;
    std::vector<std::string> target_contries;
    std::string ab_test_variant;
    int total_iap_count = -1;
    int for_new_user = -1;
    std::vector<int> set_ids_when_click_btn;
    std::vector<int> show_if_has_ids_click_btn;
    std::vector<int> ignored_ids_session_click_btn;
    std::vector<std::string> dont_show_has_keys;
    float product_price = 0;
    std::string video_url;
    std::vector<std::string> user_segment_filter;
    std::string track_name;
    int is_iap_offer = 0;
    // The SHA-256 of the video and of the map button's bundle, in hex: a file that does not match is never used.
    std::string video_sha256;
    std::string button_bundle_sha256;
    bool isParsedTimeCountDownTo = false;
    DateTime parsedTimeCountDownTo;
    FIELDS(show_if_has_key, show_if_id_expried, set_key_claim, show_if_has_download_key, set_key_buy_offer,
           unlockAtResId, unlockAtLvl, show_limit_per_day, count_down_to, is_event_endless, show_by_win_count,
           is_special_event, sale_ratio, show_after_seconds, view_if_id, view_if_not_id, need_set_view_id,
           clear_view_ids, time_next_view, show_if_other_day, show_button, button_bundle_url, button_bundle_name,
           button_align, button_position, iapKey, purchase_spent_min, purchase_spent_max, target_contries_code,
           target_contries, ab_test_variant, total_iap_count, for_new_user, set_ids_when_click_btn,
           show_if_has_ids_click_btn, ignored_ids_session_click_btn, dont_show_has_keys, product_price, video_url,
           user_segment_filter, track_name, is_iap_offer, video_sha256, button_bundle_sha256);

    // `count_down_to`, read once; the earliest date when empty or unreadable.
    DateTime GetTimeCountDownTo();
    // Whole seconds from the server's time to `count_down_to`; negative once it has passed or when it is absent.
    int GetTimeCountDownRemaining();
};
