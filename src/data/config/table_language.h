#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"

// One choice of the language picker.
struct LanguageData {
    int id = 0;
    std::string name;     // As the localisation knows it.
    std::string display;  // The term of the name shown.
    std::string icon;     // The flag's sprite; when empty it follows from `display`.
    FIELDS(id, name, display, icon);
};

// The languages on offer, in the order shown.
struct TableLanguage : ObjectTable<TableLanguage> {
    static constexpr const char* TABLE_NAME = "table_language.json";

    std::vector<LanguageData> datas;
    FIELDS(datas);
};
