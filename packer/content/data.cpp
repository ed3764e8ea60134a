/*
 * Loads tables and restaurant files as parsed data files, and the rest as text items that are
 * packed as written. A pair of file name and restaurant may occur once, whether the file was read
 * or made from a kitchen.
 */
#include "engine/core/strings.h"
#include "packer/content/content.h"

namespace packer {
namespace {

using namespace engine;

// The id is the second part of the path: restaurants/7/Items.json gives 7. A part that is no
// number counts as 0 and is refused.
int RestaurantOf(const Source& source) {
    const int id = Strings::TryParseInt(Strings::Split(source.path, '/')[1]).value_or(0);
    if (id < 1) throw source.ErrorAt(1, "a restaurant's files belong in restaurants/<id>/");
    return id;
}

void AddDataFile(Content& content, DataFile file) {
    if (const DataFile* first = content.FindData(file.name, file.restaurant)) {
        throw file.source.ErrorAt(1, "has the same file id as " + first->source.path);
    }
    content.dataFiles.push_back(std::move(file));
}

void AddRestaurantFile(Content& content, const Source& source) {
    DataFile file{source, source.ParseJson(), RestaurantOf(source)};
    try {
        // Layouts go first: ExpandKitchen turns components into strings, inside which
        // ExpandLayouts would no longer find the "@" texts.
        ExpandLayouts(file.json);
        for (DataFile& made : file.name == "kitchen.json" ? ExpandKitchen(file) : std::vector{file}) {
            AddDataFile(content, std::move(made));
        }
    } catch (const std::logic_error& problem) {
        throw source.ErrorAt(1, problem.what());
    }
}

void AddPlainText(Content& content, const Source& source) {
    // Parsed only so that malformed JSON is refused; the result is dropped.
    if (source.path.ends_with(".json")) source.ParseJson();
    content.items.push_back({AssetKind::Text, source.Name(), source.text, source.PathWithoutExtension()});
}

}  // namespace

void AddData(const Workshop& shop) {
    for (const Source& source : shop.sources.Load("tables", ".json")) {
        shop.problems.Attempt([&] { AddDataFile(shop.content, {source, source.ParseJson()}); });
    }
    for (const Source& source : shop.sources.Load("restaurants", ".json")) {
        shop.problems.Attempt([&] { AddRestaurantFile(shop.content, source); });
    }
    for (const Source& source : shop.sources.Load("data", "")) {
        shop.problems.Attempt([&] { AddPlainText(shop.content, source); });
    }
}

}  // namespace packer
