#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"

// A badge that a team can wear.
struct SocialAvatarData {
    int id = 0;
    std::string icon;
    int is_flag = 0;  // Flags are listed last, and never drawn at random.
    FIELDS(id, icon, is_flag);
};

// The team badges.
struct TableSocialAvatar : WrappedTable<TableSocialAvatar> {
    static constexpr const char* TABLE_NAME = "table_social_avatar.json";

    std::vector<SocialAvatarData> config;
    auto& Contents() { return config; }
};
