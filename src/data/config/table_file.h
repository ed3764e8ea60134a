#pragma once

#include "content/files/file_service.h"
#include "engine/engine.h"

// The two loaders of a table that names its file in TABLE_NAME: LoadCfg prefers a downloaded copy, and LoadInBuildCfg
// reads the one shipped with the game.

// For a file whose JSON object is the table itself. An unreadable file gives null.
template <class Table>
struct ObjectTable {
    static std::shared_ptr<Table> LoadCfg() { return FileService::LoadJsonFile<Table>(Table::TABLE_NAME); }
    static std::shared_ptr<Table> LoadInBuildCfg() {
        return FileService::LoadJsonFileInBuild<Table>(Table::TABLE_NAME);
    }
};

// For a file that holds only the member which the table's Contents() returns. An unreadable file gives an empty table.
// A table that hands its rows on to someone does so in its own OnLoaded.
template <class Table>
struct WrappedTable {
    static std::shared_ptr<Table> LoadCfg() { return Load(false); }
    static std::shared_ptr<Table> LoadInBuildCfg() { return Load(true); }

    void OnLoaded() const {}

private:
    static std::shared_ptr<Table> Load(bool inBuild) {
        auto table = std::make_shared<Table>();
        using Contents = std::remove_reference_t<decltype(table->Contents())>;
        const auto contents = inBuild ? FileService::LoadJsonFileInBuild<Contents>(Table::TABLE_NAME)
                                      : FileService::LoadJsonFile<Contents>(Table::TABLE_NAME);
        if (contents) table->Contents() = std::move(*contents);
        table->OnLoaded();
        return table;
    }
};

// For a table that the game cannot do without.
template <class Contents>
std::shared_ptr<Contents> RequireTable(std::shared_ptr<Contents> contents, std::string_view tableName) {
    if (!contents) throw Error(Format("{} could not be read", tableName));
    return contents;
}
