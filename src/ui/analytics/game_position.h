/*
 * Gives the scenes and tabs the short codes from which the "STEP" and "POS" properties are built.
 */
#pragma once

// The codes of scenes and tabs in the analytics trail. Windows bring their own.
struct GamePosition {
    // Scene codes begin with S, tab codes with T. The trail is joined without separators, as in
    // "S2TATB", so the equal length of two characters is what lets a reader split these codes
    // again.
    static constexpr const char* SCENE_DOWNLOAD_DATA = "S1";
    static constexpr const char* SCENE_MAP = "S2";
    static constexpr const char* SCENE_GAMEPLAY = "S3";

    // Each code must stay different from the others, or two places would look the same in the
    // reports.
    static constexpr const char* IAP_GEM_TAB = "TA";
    static constexpr const char* IAP_BOOST_TAB = "TB";
    static constexpr const char* IAP_BUNDLE_TAB = "TC";
    static constexpr const char* ACHIEVEMENT_TAB = "TD";
    static constexpr const char* DAILY_TASK_TAB = "TE";
    static constexpr const char* UPGRADE_INGREDIENT_TAB = "TF";
    static constexpr const char* UPGRADE_MACHINE_TAB = "TG";
    static constexpr const char* SOCIAL_CREATE_TEAM_TAB = "TH";
    static constexpr const char* SOCIAL_CHAT_TAB = "TK";
    static constexpr const char* SOCIAL_JOIN_TEAM_TAB = "TL";
    static constexpr const char* SOCIAL_TOP_TEAM_TAB = "TM";
    static constexpr const char* SOCIAL_FRIEND_TAB = "TN";
    static constexpr const char* SOCIAL_MY_TEAM_TAB = "TO";
    static constexpr const char* EVENT_LEADERBOAD_BEST_SCORE_TAB = "TP";
    static constexpr const char* EVENT_LEADERBOAD_TOTAL_SCORE_TAB = "TQ";
    static constexpr const char* EVENT_LEADERBOAD_TEAM_SCORE_TAB = "TR";
    static constexpr const char* SOCIAL_GUILD_QUEST_TAB = "TS";
    static constexpr const char* SOCIAL_LEADERBOARD_TAB = "TT";
};
