/*
 * Reads the built-in restaurant table, decrypts and parses it, and passes the list to
 * APIItemMapSupport; without the text, an empty list is passed on.
 */
#include "progression/map_table/table_map.h"

#include "data/cipher/encrypt_utils.h"
#include "progression/rules/api_item_map_support.h"

std::shared_ptr<TableMap> TableMap::LoadLocalCfgEditor() {
    auto table = std::make_shared<TableMap>();
    if (const auto text = Resources::LoadText("FileConfigsV2/table_map")) {
        FromJson(Json::Parse(EncryptUtils::DecryptStringDefault(*text)), table->listItemMap);
    }
    table->OnLoaded();
    return table;
}

void TableMap::OnLoaded() const {
    APIItemMapSupport::GetConfigureMap(listItemMap);
}
