#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"

ENUM(STICKER_TYPE, IMAGE = 0, SKELETON = 1);

// A picture or a looping animation that can be sent in the chat.
struct SocialSticker {
    int id = 0;
    STICKER_TYPE type = STICKER_TYPE::IMAGE;
    std::string resource;
    float scale = 1;
    float pos_x = 0;
    float pos_y = 0;
    std::string anim_name;
    FIELDS(id, type, resource, scale, pos_x, pos_y, anim_name);
};

// A tab of the sticker picker.
struct SocialStickerCate {
    int id = 0;
    std::string name;
    std::string icon;
    std::string anim_name;
    STICKER_TYPE type = STICKER_TYPE::IMAGE;
    int paid_pack = 0;
    std::string product_id;
    float price = 0;
    float scale = 1;
    float pos_x = 0;
    float pos_y = 0;
    std::vector<SocialSticker> items;
    FIELDS(id, name, icon, anim_name, type, paid_pack, product_id, price, scale, pos_x, pos_y, items);
};

// The chat stickers, by tab.
struct TableSocialSticker : WrappedTable<TableSocialSticker> {
    static constexpr const char* TABLE_NAME = "table_social_sticker.json";

    std::vector<SocialStickerCate> config;
    auto& Contents() { return config; }
};
