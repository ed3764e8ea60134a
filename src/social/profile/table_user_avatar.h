#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"

// A player's picture. Id -1 stands for the social account's own, and -2 is never offered.
struct UserAvatarData {
    int id = 0;
    std::string icon;
    FIELDS(id, icon);
};

// The pictures that a player can choose from.
struct TableUserAvatar : WrappedTable<TableUserAvatar> {
    static constexpr const char* TABLE_NAME = "table_user_avatar.json";

    std::vector<UserAvatarData> config;
    auto& Contents() { return config; }

    // Null for an unknown id.
    const UserAvatarData* GetUserAvatarData(int avatarId) const {
        return FindIf(config, [&](const UserAvatarData& avatar) { return avatar.id == avatarId; });
    }
};
