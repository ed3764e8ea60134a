/*
 * Deciphers and parses the topping table, from a given folder or from the built-in resources, and
 * publishes its rows to the level rules. Both loaders end in the same reader, so the latest
 * successful load decides what APILevelSupport holds.
 */
#include "kitchen/config/table_ingredient_map.h"

#include "data/cipher/encrypt_utils.h"
#include "data/config/game_config_manager.h"
#include "engine/io/files.h"
#include "progression/rules/api_level_support.h"

namespace {

std::shared_ptr<TableIngredientMap> Read(std::string_view enciphered) {
    auto table = std::make_shared<TableIngredientMap>();
    table->datas = ParseJson<std::vector<ModelIngredient>>(EncryptUtils::DecryptStringDefault(enciphered));
    // Comes after parsing, so an exception above leaves the level rules with their earlier list.
    APILevelSupport::ListIngredient = table->datas;
    return table;
}

}  // namespace

std::shared_ptr<TableIngredientMap> TableIngredientMap::LoadCfg(const std::string& assetPath) {
    const std::optional<std::string> text = Files::TryRead(Files::Join(assetPath, TABLE_NAME));
    // Only an unreadable file falls back to the built-in table; text that was read but fails in
    // Read does not.
    return text ? Read(*text) : LoadLocalCfg();
}

std::shared_ptr<TableIngredientMap> TableIngredientMap::LoadLocalCfg() {
    const std::optional<std::string> text = Resources::LoadText(
        Files::Join(GameConfigManager::GetFileConfigFolderPath(), Files::FileNameWithoutExtension(TABLE_NAME)));
    if (!text) throw Error(Format("{} could not be read", TABLE_NAME));
    return Read(*text);
}
