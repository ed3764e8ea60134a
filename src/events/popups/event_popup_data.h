#pragma once

#include "engine/engine.h"
#include "events/popups/event_popup_cfg.h"
#include "events/popups/event_popup_condition.h"
#include "events/popups/event_popup_template.h"

// A popup as the server sends it.
struct EventPopupData {
    int id = 0;
    int force_view = 0;
    std::string img_small;
    int show_in_list = 0;
    std::string asset_url;
    int show_times = 0;
    int check_type = 0;
    std::string bundle_name;
    std::string promote_iap_cfg;
    std::string promote_bundle_cfg;
    EVENT_POPUP_TEMPLATE template_type = EVENT_POPUP_TEMPLATE::NONE;
    std::string img_url;
    std::string data;
    int show_map_count = 0;
    std::string show_condition;
    std::string note;
    // The SHA-256 of the window's bundle, in hex: a bundle that does not match is never shown.
    std::string asset_sha256;
    // The same for the picture of a built-in window: one that does not match is never drawn.
    std::string img_sha256;
    FIELDS(id, force_view, img_small, show_in_list, asset_url, show_times, check_type, bundle_name, promote_iap_cfg,
           promote_bundle_cfg, template_type, img_url, data, show_map_count, show_condition, note, asset_sha256,
           img_sha256);

    // Null when `show_condition` cannot be read; a later call tries again.
    EventPopupCondition* ParseCondition();
    // Null when `data` cannot be read; a later call tries again.
    EventPopupCfg* ParseEventPopupCfg();
    // In seconds; -1 without a condition.
    int countDownRemaing();

    std::optional<EventPopupCfg> eventPopupCfg;
    std::optional<EventPopupCondition> condition;
};
