/*
 * Reads a restaurant's decorations through a cache: the file at the save path comes first, then
 * the text in the resources, which is decrypted and parsed.
 */
#include "upgrades/decorations/table_decorate.h"

#include "content/bundles/asset_bundle_game_play.h"
#include "data/cipher/encrypt_utils.h"
#include "engine/io/files.h"

const std::vector<DecorateData>* TableDecorate::GetDecorResDatasCfg(int resId) {
    std::vector<DecorateData>& rows = allDatas[resId];
    // An empty entry counts as not yet read, so a restaurant without decorations is looked up
    // again on each request.
    if (rows.empty()) rows = ParseDatas(resId);
    // The pointer leads into the cache; adding other restaurants to a std::map does not move it.
    return rows.empty() ? nullptr : &rows;
}

const DecorateData* TableDecorate::GetDecorateDataById(int resId, int itemId, int level) {
    const std::vector<DecorateData>* rows = GetDecorResDatasCfg(resId);
    if (!rows) return nullptr;
    // One decoration has an entry for each level, so the id alone does not pick a row.
    return FindIf(*rows, [&](const DecorateData& row) { return row.id == itemId && row.level == level; });
}

std::vector<DecorateData> TableDecorate::ParseDatas(int resId) {
    auto text =
        Files::TryRead(Files::Join(AssetBundleGamePlay::GetPathSaveRestaurant(resId), DECORATE_CONFIG_FILE_NAME));
    if (!text) {
        text = Resources::LoadText(Format("RuntimeData/Downloaded/Restaurant/Restaurant_{}/{}", resId,
                                          Files::FileNameWithoutExtension(DECORATE_CONFIG_FILE_NAME)));
    }
    if (!text || text->empty()) return {};
    try {
        return ParseJson<std::vector<DecorateData>>(EncryptUtils::DecryptStringDefault(*text));
    } catch (const std::exception&) {
        return {};
    }
}
