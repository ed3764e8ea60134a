#include "engine/core/strings.h"
#include "packer/content/content.h"

namespace packer {
namespace {

using namespace engine;

int RestaurantOf(const Source& source) {
    const int id = Strings::TryParseInt(Strings::Split(source.path, '/')[1]).value_or(0);
    if (id < 1) throw source.ErrorAt(1, "a restaurant's files belong in restaurants/<id>/");
    return id;
}

void AddDataFile(Content& content, const Source& source, int restaurant) {
    if (const DataFile* first = content.FindData(source.FileName(), restaurant)) {
        throw source.ErrorAt(1, "has the same file id as " + first->source.path);
    }
    content.dataFiles.push_back({source, source.ParseJson(), restaurant});
}

void AddPlainText(Content& content, const Source& source) {
    if (source.path.ends_with(".json")) source.ParseJson();
    content.items.push_back({AssetKind::Text, source.Name(), source.text, source.PathWithoutExtension()});
}

}  // namespace

void AddData(const Workshop& shop) {
    for (const Source& source : shop.sources.Load("tables", ".json")) {
        shop.problems.Attempt([&] { AddDataFile(shop.content, source, 0); });
    }
    for (const Source& source : shop.sources.Load("restaurants", ".json")) {
        shop.problems.Attempt([&] { AddDataFile(shop.content, source, RestaurantOf(source)); });
    }
    for (const Source& source : shop.sources.Load("data", "")) {
        shop.problems.Attempt([&] { AddPlainText(shop.content, source); });
    }
}

}  // namespace packer
