/*
 * Loads atlases on demand and hands out sprites as shared pointers into them. Sprite::Find goes
 * through Atlas::Find to Atlas::From, which keeps loaded atlases by name in a table for the whole
 * process, and ReleaseUnused prunes that table. A name that is not found gives an empty handle,
 * which FromText turns into an exception.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/atlas_format.h"
#include "engine/render/gl/renderer.h"

namespace engine {

struct SpriteData {
    std::string name;
    std::string fullName;
    Vec2 size;
    SpriteBorder border;
    SpriteUv uv;
    TexturePtr texture;
};

struct AtlasData {
    Asset source;
    std::vector<TexturePtr> pages;
    std::map<std::string, SpriteData, std::less<>> sprites;
};

namespace {

// Never destroyed: at exit the GL context that owns the uploaded pages is already gone.
auto& LoadedAtlases() {
    static auto* atlases = new std::map<std::string, std::shared_ptr<const AtlasData>>;
    return *atlases;
}

std::shared_ptr<const AtlasData> LoadAtlas(const Asset& asset) {
    const AtlasLayout layout = AtlasLayout::Read(asset.Read());
    auto atlas = std::make_shared<AtlasData>();
    atlas->source = asset;
    for (const auto& [width, height] : layout.pages) {
        // The count so far is the index of the page being added, so the name has to be made before
        // push_back.
        const Asset page = asset.Sibling(AssetKind::AtlasPage, AtlasPageName(asset.Name(), atlas->pages.size()));
        atlas->pages.push_back(Texture::FromPage(page, width, height));
    }
    for (const auto& [name, region] : layout.sprites) {
        atlas->sprites[name] = {.name = name,
                                .fullName = asset.Name() + "/" + name,
                                .size = {region.width, region.height},
                                .border = region.border,
                                .uv = region.uv,
                                .texture = atlas->pages[region.page]};
    }
    return atlas;
}

}  // namespace

Sprite Sprite::Find(std::string_view fullName) {
    // The last slash divides the name, as atlas names can hold slashes: "map/4/building" is the
    // sprite "building" in the atlas "map/4".
    const size_t slash = fullName.rfind('/');
    if (slash == std::string_view::npos) return {};
    return Atlas::Find(fullName.substr(0, slash)).GetSprite(fullName.substr(slash + 1));
}

Sprite Sprite::FromTexture(TexturePtr texture, std::string name) {
    if (!texture) return {};
    // Each call makes new data, so two sprites made from one texture compare unequal.
    auto data = std::make_shared<SpriteData>();
    data->name = data->fullName = std::move(name);
    data->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    data->texture = std::move(texture);
    return Sprite(std::move(data));
}

Sprite Sprite::FromText(std::string_view fullName) {
    Sprite sprite = Find(fullName);
    if (!sprite && !fullName.empty()) throw AssetError(Format("there is no sprite \"{}\"", fullName));
    return sprite;
}

// One static empty record lets the accessors return references even when there is no data.
const SpriteData& Sprite::Data() const {
    static const SpriteData kEmpty{};
    return data_ ? *data_ : kEmpty;
}

const std::string& Sprite::Name() const {
    return Data().name;
}

const std::string& Sprite::FullName() const {
    return Data().fullName;
}

Vec2 Sprite::Size() const {
    return Data().size;
}

const SpriteBorder& Sprite::Border() const {
    return Data().border;
}

const SpriteUv& Sprite::Uv() const {
    return Data().uv;
}

const TexturePtr& Sprite::GetTexture() const {
    return Data().texture;
}

Atlas Atlas::Find(std::string_view name) {
    return From(Resources::Find(AssetKind::Atlas, name));
}

Atlas Atlas::From(const Asset& asset) {
    Atlas atlas;
    if (!asset || asset.Kind() != AssetKind::Atlas) return atlas;
    try {
        auto& loaded = LoadedAtlases()[asset.Name()];
        // A different asset under the same name replaces the entry, while handles already given
        // out keep the old data alive. If loading throws, the entry stays as it was, null for a
        // new name, so the next call tries again.
        if (!loaded || loaded->source != asset) loaded = LoadAtlas(asset);
        atlas.data_ = loaded;
    } catch (const AssetError& error) {
        Log::Error(error.what());
    }
    return atlas;
}

void Atlas::ReleaseUnused() {
    // A count of 1 is the table's own hold; 0 is a null entry left by a failed load.
    std::erase_if(LoadedAtlases(), [](const auto& entry) { return entry.second.use_count() <= 1; });
    Renderer::ReleaseUndrawnCopies();
}

const std::string& Atlas::Name() const {
    static const std::string kNone;
    return data_ ? data_->source.Name() : kNone;
}

Sprite Atlas::GetSprite(std::string_view name) const {
    if (!data_) return {};
    const auto found = data_->sprites.find(name);
    if (found == data_->sprites.end()) return {};
    // Points at the map's entry but shares the atlas's count, so a single held sprite keeps the
    // whole atlas from being released. The address stays valid because a loaded atlas is const.
    return Sprite(std::shared_ptr<const SpriteData>(data_, &found->second));
}

std::vector<Sprite> Atlas::Sprites() const {
    std::vector<Sprite> sprites;
    if (!data_) return sprites;
    for (const auto& [name, sprite] : data_->sprites) sprites.push_back(GetSprite(name));
    return sprites;
}

// These pointers do not count as holding the atlas, so ReleaseUnused may drop it while the pages
// are still held.
std::vector<TexturePtr> Atlas::Pages() const {
    return data_ ? data_->pages : std::vector<TexturePtr>();
}

}  // namespace engine
