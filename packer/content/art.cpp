/*
 * Makes each atlas in two stages. The pages are laid out and packed in parallel, through the
 * cache, into one byte string for each atlas; then a plain loop takes the strings apart into items
 * and sprite names, so the shared content is changed by one thread alone.
 */
#include "engine/io/bytes.h"
#include "packer/art/art_folders.h"
#include "packer/art/page_layout.h"
#include "packer/content/content.h"

namespace packer {
namespace {

using namespace engine;

constexpr int kCompressionEffort = 6;

/// The layout, then each page.
std::string MakeAtlas(const std::vector<Drawing>& drawings) {
    const AtlasPages atlas = LayOutPages(drawings);
    ByteWriter writer;
    writer.PutText(atlas.layout.Write());
    for (const Picture& page : atlas.pictures) writer.PutText(PackPixels(page, kCompressionEffort));
    return std::move(writer.bytes);
}

// Reads in the order in which MakeAtlas wrote: the first text is the layout, and whatever follows
// up to the end is a page, numbered from 0.
void AddAtlas(Content& content, const std::string& name, std::string_view made) {
    const std::string origin = "art/" + name;
    ByteReader reader(made);
    const std::string layout = reader.GetText();
    for (const auto& sprite : AtlasLayout::Read(layout).sprites) content.sprites.insert(name + "/" + sprite.name);
    content.items.push_back({AssetKind::Atlas, name, layout, origin});
    for (size_t page = 0; !reader.AtEnd(); ++page) {
        content.items.push_back({AssetKind::AtlasPage, AtlasPageName(name, page), reader.GetText(), origin});
    }
}

}  // namespace

void AddArt(const Workshop& shop) {
    const ArtFolders art(shop.sources, shop.cache);
    const std::vector<std::string> atlases = art.Atlases();
    art.RasteriseAhead(atlases, shop.problems);

    // Each task writes only to its own slot, which needs no lock and keeps the items in the order
    // of the atlases.
    std::vector<std::string> made(atlases.size());
    ForEachInParallel(atlases.size(), [&](size_t index) {
        shop.problems.Attempt([&] {
            const std::string& atlas = atlases[index];
            made[index] = shop.cache.GetOrMake(art.CacheKey(atlas), [&] { return MakeAtlas(art.Drawings(atlas)); });
        });
    });
    // Going on would bury the fault under a complaint for each use of the lost sprites.
    shop.problems.ThrowIfAny();
    for (size_t index = 0; index < atlases.size(); ++index) AddAtlas(shop.content, atlases[index], made[index]);
}

}  // namespace packer
