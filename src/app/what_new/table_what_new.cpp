/*
 * Wraps both loaders of the base table so that callers get a table with no models instead of null.
 */
#include "app/what_new/table_what_new.h"

#include "data/config/table_file.h"

namespace {

// A file that cannot be read announces nothing.
std::shared_ptr<TableWhatNew> OrEmpty(std::shared_ptr<TableWhatNew> table) {
    return table ? table : std::make_shared<TableWhatNew>();
}

}  // namespace

std::shared_ptr<TableWhatNew> TableWhatNew::LoadCfg() {
    return OrEmpty(ObjectTable<TableWhatNew>::LoadCfg());
}

std::shared_ptr<TableWhatNew> TableWhatNew::LoadInBuildCfg() {
    return OrEmpty(ObjectTable<TableWhatNew>::LoadInBuildCfg());
}
