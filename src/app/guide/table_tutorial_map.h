#pragma once

#include "data/config/table_file.h"
#include "engine/engine.h"
#include "ui/guide/tutorial_model.h"

// The guided tutorials. Every load hands them to TutorialMapManager.
struct TableTutorialMap : WrappedTable<TableTutorialMap> {
    static constexpr const char* TABLE_NAME = "table_tutorial_map.json";

    void OnLoaded() const;

    std::vector<std::shared_ptr<TutorialModel>> datas;
    auto& Contents() { return datas; }
};
