/*
 * Holds the bundle keys, file names and table names as shared constants, so that code looking up a
 * bundle uses the same spelling.
 */
#pragma once

// The names that the content system's users share.
struct AssetBundleDefine {
    static constexpr const char* PATH_JSON_CONFIGURE = "JsonConfigure";
    static constexpr const char* PATH_JSON_CONFIGURE_NEW_USER = "JsonConfigureV2";
    static constexpr const char* KEY_BUNDLE_CUSTOMER = "BundleCustomer";
    static constexpr const char* KEY_BUNDLE_GENERAL = "BundleGeneral";
    static constexpr const char* KEY_BUNDLE_UI = "BundleUI";
    static constexpr const char* KEY_GAME_CONFIGURE = "GameConfigure";
    static constexpr const char* KEY_UI_EVENT = "BundleEvent";
    // A prefix, not a whole key: the restaurant's id is appended, so restaurant 3 is looked up as
    // "BundleRes3".
    static constexpr const char* NAME_BUNDLE_RESTAURANT = "BundleRes";
    static constexpr const char* FILE_VERSION_CONFIGURE = "table_update_version.json";
    static constexpr const char* FILE_BUNDLE_EVENT = "iconEvent";
    static constexpr const char* FILE_BUNDLE_KR_EVENT = "kitchenRival";
};
