#include "app/what_new/table_what_new.h"

#include "data/config/table_file.h"

std::shared_ptr<TableWhatNew> TableWhatNew::LoadCfg() {
    return RequireTable(ObjectTable<TableWhatNew>::LoadCfg(), TABLE_NAME);
}

std::shared_ptr<TableWhatNew> TableWhatNew::LoadInBuildCfg() {
    return RequireTable(ObjectTable<TableWhatNew>::LoadInBuildCfg(), TABLE_NAME);
}
