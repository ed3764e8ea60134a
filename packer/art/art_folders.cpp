/*
 * Groups the SVG files below art/ by folder and turns them into drawings by way of the cache. The
 * constructor loads the sources and fixes each file's cache key, so the later calls only look
 * entries up or fill them. RasteriseAhead fills what is missing in parallel; Drawings goes through
 * the same Rasterised and gives the same result whether or not that ran first.
 */
#include "packer/art/art_folders.h"

#include <fmt/format.h>

namespace packer {
namespace {

// Raise it when the same SVG starts to give other pixels or another layout.
constexpr int kArtVersion = 1;
// Raise it when the same drawings start to give other pages, or pages packed otherwise.
constexpr int kAtlasVersion = 2;
constexpr const char* kPalette = "art/palette.svg";

}  // namespace

ArtFolders::ArtFolders(const SourceTree& sources, const Cache& cache)
    : cache_(cache), palette_(sources.Has(kPalette) ? sources.LoadOne(kPalette) : Source{kPalette, "<svg/>"}) {
    // The palette can colour any drawing, so its digest goes into each key: an edit to it changes
    // them all.
    const std::string paletteDigest = Digest(palette_.text);
    for (Source& svg : sources.Load("art", ".svg")) {
        if (svg.path == kPalette) continue;
        if (svg.Folder() == "art") throw svg.ErrorAt(1, "a drawing belongs in the folder of an atlas");
        // The stem counts too, since a file without symbols names its sprite after it.
        std::string key = fmt::format("drawings {} {} {} {}", kArtVersion, paletteDigest, svg.Stem(), Digest(svg.text));
        // The folder "art/food" gives the atlas "food".
        const std::string atlas = svg.Folder().substr(std::string_view("art/").size());
        files_[atlas].push_back({std::move(svg), std::move(key)});
    }
}

std::vector<std::string> ArtFolders::Atlases() const {
    std::vector<std::string> names;
    for (const auto& [name, files] : files_) names.push_back(name);
    return names;
}

std::string ArtFolders::CacheKey(const std::string& atlas) const {
    std::string key = fmt::format("atlas {}", kAtlasVersion);
    for (const File& file : files_.at(atlas)) key += "\n" + file.cacheKey;
    return key;
}

std::string ArtFolders::Rasterised(const File& file) const {
    return cache_.GetOrMake(file.cacheKey, [&] { return WriteDrawings(Rasterise(file.source, palette_)); });
}

void ArtFolders::RasteriseAhead(const std::vector<std::string>& atlases, Problems& problems) const {
    std::vector<const File*> missing;
    for (const std::string& atlas : atlases) {
        for (const File& file : files_.at(atlas)) {
            // The pointers stay good because files_ no longer changes after the constructor.
            if (!cache_.Has(file.cacheKey)) missing.push_back(&file);
        }
    }
    ForEachInParallel(missing.size(), [&](size_t index) { problems.Attempt([&] { Rasterised(*missing[index]); }); });
}

std::vector<Drawing> ArtFolders::Drawings(const std::string& atlas) const {
    std::vector<Drawing> drawings;
    // Sprite names must be unique within one atlas; two atlases may share a name.
    std::map<std::string, std::string> homes;
    for (const File& file : files_.at(atlas)) {
        for (Drawing& drawing : ReadDrawings(Rasterised(file))) {
            if (const auto [home, isNew] = homes.emplace(drawing.name, file.source.path); !isNew) {
                throw file.source.ErrorAbout(
                    drawing.name, fmt::format("the sprite \"{}\" is already in {}", drawing.name, home->second));
            }
            drawings.push_back(std::move(drawing));
        }
    }
    return drawings;
}

}  // namespace packer
