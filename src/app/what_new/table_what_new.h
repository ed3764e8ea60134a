#pragma once

#include "engine/engine.h"

// The content of an announcement window. Its texts are terms.
struct ModelWhatNew {
    std::string title;
    std::string img_name;
    std::string txt_button;
    std::string content;
    int is_link = 0;  // Not 0: the button opens `link_android` rather than closes the window.
    std::string link_android;
    std::string link_ios;
    FIELDS(title, img_name, txt_button, content, is_link, link_android, link_ios);
};

// What this version brought, and what the next ones will.
struct TableWhatNew {
    static constexpr const char* TABLE_NAME = "table_what_new.json";

    // A file that gives nothing leaves both models empty.
    static std::shared_ptr<TableWhatNew> LoadCfg();
    static std::shared_ptr<TableWhatNew> LoadInBuildCfg();

    std::optional<ModelWhatNew> modelWhatNew;
    std::optional<ModelWhatNew> modelComingSoon;
    FIELDS(Named("what_new", modelWhatNew), Named("coming_soon", modelComingSoon));
};
