#pragma once

#include "content/bundles/bundle_object.h"
#include "engine/core/fresh_start.h"

// The shared atlases and their sprites. Callbacks run inside the call, or never when the atlas is missing.
class ResourceManager {
public:
    static void LoadCommonAtlas(Callback<Atlas> onLoaded);
    static void LoadStoreAtlas(Callback<Atlas> onLoaded);
    static void LoadTeamAvatarAtlas(Callback<Atlas> onLoaded);
    static void LoadUserAvatarAtlas(Callback<Atlas> onLoaded);
    static void LoadStarterPackAtlas(Callback<Atlas> onLoaded);
    static void LoadStickerAtlasAsync(Callback<Atlas> onLoaded);
    static Atlas LoadStickerAtlas();

    // A restaurant's coin; an empty sprite when it has none.
    static void LoadIconCoin(int idMap, Callback<Sprite> onLoaded);
    // Does not call back for a missing sprite.
    static void LoadSpriteFromCommonAtlas(const std::string& nameSprite, Callback<Sprite> onLoaded);

    // A missing sprite gives the restaurant coin here, and an empty one below.
    static Sprite LoadStarterPackSprite(const std::string& spriteName);
    static Sprite LoadTeamAvatarSprite(const std::string& spriteName);
    static Sprite LoadUserAvatarSprite(const std::string& spriteName);
    static Sprite LoadChatStickerSprite(const std::string& spriteName);
    // Open until the end of the frame.
    static Bundle LoadStickerAssetBundle();
    static SkeletonDataAsset LoadChatStickerSkeleton(const std::string& spineName);

private:
    static inline Atlas teamAvatarAtlas, userAvatarAtlas, starterPackAtlas, socialStickerAtlas;
    static inline Bundle socialStickerBundle;
    static inline const engine::FreshStart::Keep atLaunch{teamAvatarAtlas, userAvatarAtlas, starterPackAtlas,
                                                          socialStickerAtlas, socialStickerBundle};
};
