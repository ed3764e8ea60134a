#pragma once

#include "data/config/level_configure.h"
#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The timed offer that comes back after days of play in a row. Times are in seconds.
struct TableSpecialOffer : ObjectTable<TableSpecialOffer> {
    static constexpr const char* TABLE_NAME = "table_special_offer.json";

    int id = 0;
    std::string name;
    LevelConfigure unlock_at;
    int discount = 0;
    int show_inapp_count = 0;  // -1 for anyone, 0 for those who never paid, or the least number of purchases.
    int show_day_count_in_row = 2;
    int show_miss_out_interval = 3;
    int show_popup_after_quiting = 7200;
    int time_push_notify = 0;
    std::string text_push_notify;
    std::vector<GameRewardItem> rewards;
    int count_down = 0;
    std::string product_id;
    float price = 0;
    FIELDS(id, name, unlock_at, discount, show_inapp_count, show_day_count_in_row, show_miss_out_interval,
           show_popup_after_quiting, time_push_notify, text_push_notify, rewards, count_down, product_id, price);
};
