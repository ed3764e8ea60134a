#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/asset.h"
#include "engine/render/texture.h"

namespace engine {

/// The widths of a nine-sliced sprite's fixed edges, in layout pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Where a sprite lies in its texture, from 0 to 1. The texture's first row is v = 0, so `top` < `bottom`.
struct SpriteUv {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

struct SpriteData;

/// A cheap, nullable handle to a named part of a texture. It keeps the texture alive.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data_(std::move(data)) {}

    /// By full name, "<atlas>/<name>": "common/coin1", "map/4/building". Empty when there is none.
    static Sprite Find(std::string_view fullName);
    /// Covers the whole texture, one layout pixel to a texel. Empty for a null texture.
    static Sprite FromTexture(TexturePtr texture, std::string name = {});

    /// As a reflected field a sprite is its full name. An unknown name throws, and an empty one is no sprite.
    static Sprite FromText(std::string_view fullName);
    std::string ToText() const { return FullName(); }

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // An empty sprite has empty names, no size and a null texture.
    /// The name within the atlas: "coin1".
    const std::string& Name() const;
    const std::string& FullName() const;
    /// In layout pixels, whatever density it was rasterised at.
    Vec2 Size() const;
    const SpriteBorder& Border() const;
    const SpriteUv& Uv() const;
    const TexturePtr& GetTexture() const;

private:
    const SpriteData& Data() const;

    std::shared_ptr<const SpriteData> data_;
};

struct AtlasData;

/// A cheap, nullable handle to the sprites of one folder of art.
class Atlas {
public:
    /// By the folder's path: "common", "restaurants/1/scene". Empty when there is none.
    static Atlas Find(std::string_view name);
    /// Empty when the asset is empty, of another kind, or damaged (which is logged as an error).
    static Atlas From(const Asset& asset);
    /// An atlas stays loaded once found, so that windows open quickly. This frees those of which nothing is held, and
    /// the uploaded pixels of every page that the next frame does not draw.
    static void ReleaseUnused();

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Atlas&) const = default;

    const std::string& Name() const;
    /// Empty when this atlas is empty or has no sprite of that name.
    Sprite GetSprite(std::string_view name) const;
    /// Sorted by name.
    std::vector<Sprite> Sprites() const;
    /// For a loading screen that uploads them ahead of their first use.
    std::vector<TexturePtr> Pages() const;

private:
    std::shared_ptr<const AtlasData> data_;
};

}  // namespace engine
