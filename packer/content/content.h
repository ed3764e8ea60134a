#pragma once

#include <boost/json/object.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/io/asset.h"
#include "packer/work.h"

namespace packer {

/// One finished object on its way into a bundle.
struct Item {
    engine::AssetKind kind;
    std::string name;
    std::string bytes;
    /// The source's path without its extension, or an atlas's folder. The bundle rules go by it.
    std::string origin;
    /// What a window's template asks for in its row of the catalogue.
    boost::json::object catalogueFields = {};
};

/// A table or a restaurant's file, not yet enciphered.
struct DataFile {
    Source source;
    boost::json::value json;
    /// 0 for a table.
    int restaurant = 0;
    /// "Items.json". One source may give several files.
    std::string name = source.FileName();
};

/// Everything made from the sources.
struct Content {
    bool Has(engine::AssetKind kind, std::string_view name) const;
    /// Null when there is no such file.
    const DataFile* FindData(std::string_view fileName, int restaurant = 0) const;

    std::vector<Item> items;
    std::vector<DataFile> dataFiles;
    /// Full names: "common/coin1", "Common/yes".
    std::set<std::string> sprites;
    std::set<std::string> terms;
    bool developerTools = true;
};

/// What every step works with.
struct Workshop {
    const SourceTree& sources;
    const Cache& cache;
    Problems& problems;
    Content& content;
};

// Each step adds one kind of source. Templates and skeletons are checked against what the others added.
void AddArt(const Workshop& shop);
void AddSounds(const Workshop& shop);
void AddFonts(const Workshop& shop);
void AddTerms(const Workshop& shop);
void AddData(const Workshop& shop);
void AddTemplates(const Workshop& shop);
void AddSkeletons(const Workshop& shop);

/// Replaces every text "@x y width height [scale]" by the layout record that it stands for.
void ExpandLayouts(boost::json::value& value);
/// The art list, the item definitions and the timers that a restaurant's kitchen.json describes.
std::vector<DataFile> ExpandKitchen(const DataFile& kitchen);

}  // namespace packer
