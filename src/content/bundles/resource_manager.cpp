/*
 * Fetches atlases out of asset bundles and picks sprites from them by name. The callback loads go
 * through one helper to AssetBundleLoader, while the sprite getters for avatars and the starter
 * pack keep their atlas in a static member after the first successful load. Chat stickers take
 * another route: their bundle is held in a static too, and both the sprite and the skeleton
 * lookups draw on it.
 */
#include "content/bundles/resource_manager.h"

#include "content/bundles/asset_bundle_define.h"
#include "content/bundles/asset_bundle_loader.h"

namespace {

constexpr const char* kStickers = "socialStickerAtlas";

void LoadAtlas(const std::string& key, Callback<Atlas> onLoaded) {
    AssetBundleLoader::Instance()->LoadAtlasBundle(key, AssetBundleDefine::KEY_BUNDLE_UI, std::move(onLoaded));
}

// Loads only while the kept atlas is empty. The lambda writes through a reference, which works
// because the callback runs inside the call. After a failed load the atlas stays empty, so the
// next call tries again.
const Atlas& Filled(Atlas& kept, void (*load)(Callback<Atlas>)) {
    if (!kept) load([&](Atlas atlas) { kept = atlas; });
    return kept;
}

}  // namespace

void ResourceManager::LoadCommonAtlas(Callback<Atlas> onLoaded) {
    LoadAtlas("commonAtlas", std::move(onLoaded));
}

void ResourceManager::LoadStoreAtlas(Callback<Atlas> onLoaded) {
    LoadAtlas("storeAtlas", std::move(onLoaded));
}

void ResourceManager::LoadTeamAvatarAtlas(Callback<Atlas> onLoaded) {
    LoadAtlas("socialAvatarAtlas", std::move(onLoaded));
}

void ResourceManager::LoadUserAvatarAtlas(Callback<Atlas> onLoaded) {
    LoadAtlas("userAvatarAtlas", std::move(onLoaded));
}

void ResourceManager::LoadStarterPackAtlas(Callback<Atlas> onLoaded) {
    LoadAtlas("starterPackAtlas", std::move(onLoaded));
}

void ResourceManager::LoadStickerAtlasAsync(Callback<Atlas> onLoaded) {
    LoadAtlas(kStickers, std::move(onLoaded));
}

Atlas ResourceManager::LoadStickerAtlas() {
    // A fresh local atlas makes each call load again, unlike the sprite getters below.
    Atlas stickers;
    return Filled(stickers, LoadStickerAtlasAsync);
}

void ResourceManager::LoadIconCoin(int idMap, Callback<Sprite> onLoaded) {
    LoadCommonAtlas([&](Atlas atlas) {
        // An idMap of 3 looks up "coin3".
        if (atlas) onLoaded(atlas.GetSprite(Format("coin{}", idMap)));
    });
}

void ResourceManager::LoadSpriteFromCommonAtlas(const std::string& nameSprite, Callback<Sprite> onLoaded) {
    LoadCommonAtlas([&](Atlas atlas) {
        if (const Sprite sprite = atlas.GetSprite(nameSprite)) onLoaded(sprite);
    });
}

Sprite ResourceManager::LoadStarterPackSprite(const std::string& spriteName) {
    const Sprite sprite = Filled(starterPackAtlas, LoadStarterPackAtlas).GetSprite(spriteName);
    // Filled has put the atlas into the member itself, so the fallback can read it from there.
    return sprite ? sprite : starterPackAtlas.GetSprite("rest_coin");
}

Sprite ResourceManager::LoadTeamAvatarSprite(const std::string& spriteName) {
    return Filled(teamAvatarAtlas, LoadTeamAvatarAtlas).GetSprite(spriteName);
}

Sprite ResourceManager::LoadUserAvatarSprite(const std::string& spriteName) {
    return Filled(userAvatarAtlas, LoadUserAvatarAtlas).GetSprite(spriteName);
}

Sprite ResourceManager::LoadChatStickerSprite(const std::string& spriteName) {
    // Once the atlas is kept, sprite lookups no longer ask for the bundle; skeleton lookups ask
    // for it on each call.
    if (!socialStickerAtlas) socialStickerAtlas = LoadAsset<Atlas>(LoadStickerAssetBundle(), kStickers);
    return socialStickerAtlas.GetSprite(spriteName);
}

Bundle ResourceManager::LoadStickerAssetBundle() {
    // The static is tested on each call, so a load that failed is tried again.
    if (!socialStickerBundle) {
        AssetBundleLoader::Instance()->LoadCustomBundle(kStickers, [](Bundle bundle) { socialStickerBundle = bundle; });
    }
    return socialStickerBundle;
}

SkeletonDataAsset ResourceManager::LoadChatStickerSkeleton(const std::string& spineName) {
    return LoadAsset<SkeletonDataAsset>(LoadStickerAssetBundle(), spineName);
}
