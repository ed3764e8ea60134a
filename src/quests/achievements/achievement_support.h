#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

class DataAchievement;
struct AchievementModel;

// The tab that an opener of the achievement window asks for. The window's template decides what it shows.
ENUM(TabAchievementOpen, TabDaily = 0, TabAchievement = 1);

// What achievements and daily tasks share: the day markers of the achievement store, and what a day is.
class AchievementSupport {
public:
    // Keys of the achievement store's ints and texts.
    static constexpr const char* count_star_earn_single_day = "cs";
    static constexpr const char* time_count_star = "tcs";
    static constexpr const char* time_count_star_current_day = "tcd";
    static constexpr const char* time_happiness = "th";

    static inline TabAchievementOpen TabOpen = TabAchievementOpen::TabAchievement;
    static inline const engine::FreshStart::Keep atLaunch{TabOpen};
    static void OpenTab(TabAchievementOpen tab) { TabOpen = tab; }

    // The same day of the same month, on the device's clock. The year is not compared.
    static bool IsSameDay(DateTime a, DateTime b) { return a.Day() == b.Day() && a.Month() == b.Month(); }
    // A stored time; the earliest date when the text is empty or damaged.
    static DateTime ParseTime(const std::string& text);
    static std::string TimeText(DateTime time);

    static DataAchievement& Store();
    // The first shown row with that id, or null.
    static std::shared_ptr<AchievementModel> FindRow(int id);
};
