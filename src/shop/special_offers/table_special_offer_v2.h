/*
 * Holds the settings from which SpecialOfferManagerV2 takes its gates, its timer's length and the
 * spacing of its popups.
 */
#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The timed offer for players who have never paid. Times are in seconds.
struct TableSpecialOfferV2 : ObjectTable<TableSpecialOfferV2> {
    static constexpr const char* TABLE_NAME = "table_special_offer_v2.json";

    LevelConfigure unlock_at;
    // Gates the button and with it the start of the timer; unlock_at gates the automatic popup.
    LevelConfigure unlock_btn_at;
    LevelConfigure auto_popup_2nd_time;
    int discount = 0;
    // Least time from the saved last activity to a repeated automatic popup.
    int auto_popup_interval = 0;
    std::vector<GameRewardItem> rewards;
    int bonus_quantity = 40;
    int count_down = 0;
    std::string product_id;
    std::string product_id_orginal;
    float price = 0;
    FIELDS(unlock_at, unlock_btn_at, auto_popup_2nd_time, discount, auto_popup_interval, rewards, bonus_quantity,
           count_down, product_id, product_id_orginal, price);
};
