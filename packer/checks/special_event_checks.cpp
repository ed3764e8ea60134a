/*
 * Tests whether the restaurant that the special event table names can carry the party. The id and
 * the number of levels come from the table, and the restaurant is then looked up in the data
 * files, items, sprites and terms of the content, so all of these must have been added before.
 * Every shortfall becomes its own problem at the table's rest_id, so one run can report several.
 */
#include "engine/core/log.h"
#include "packer/checks/content_checks.h"

namespace packer {
namespace {

namespace json = boost::json;

// The fallback stands in for an absent member only; a member that is there but is not a number
// makes to_number throw.
int IntOf(const json::value& record, std::string_view name, int fallback) {
    const json::value* member = record.as_object().if_contains(name);
    return member ? member->to_number<int>() : fallback;
}

// Goes by the origin. The slash that ends the folder keeps restaurant 1 from being satisfied by
// the sounds of restaurant 12.
bool HasTuneOf(const Content& content, int restaurant) {
    const std::string folder = engine::Format("sounds/restaurants/{}/", restaurant);
    return std::any_of(content.items.begin(), content.items.end(), [&](const Item& item) {
        return item.kind == engine::AssetKind::Sound && item.origin.starts_with(folder);
    });
}

}  // namespace

// The party plays its restaurant's levels after loading that restaurant's sounds, and shows its coin and name: a table
// that names a restaurant without them leaves the party's Play doing nothing.
void CheckSpecialEvent(const Content& content, Problems& problems) {
    const DataFile* table = content.FindData("table_special_event.json");
    if (!table || !table->json.is_object()) return;
    const int restaurant = IntOf(table->json, "rest_id", 0);
    const int levels = IntOf(table->json, "num_level", 10);
    const auto complain = [&](const std::string& what) {
        problems.Add(table->source.ErrorAbout("rest_id", engine::Format("restaurant {} {}", restaurant, what)));
    };
    const DataFile* levelFile = content.FindData("DataFile.json", restaurant);
    const json::value* levelRows = levelFile ? levelFile->json.as_object().if_contains("levels") : nullptr;
    // A missing file, a missing list and a short list give the same complaint: with the default of
    // 10, nine rows fail and ten pass.
    if (!levelRows || !levelRows->is_array() || static_cast<int>(levelRows->as_array().size()) < levels) {
        complain(engine::Format("has fewer than the party's {} levels", levels));
    }
    if (!HasTuneOf(content, restaurant)) complain("has no sounds of its own, which the party loads before a level");
    if (!content.sprites.contains(engine::Format("common/coin{}", restaurant))) complain("has no coin sprite");
    if (!content.terms.contains(engine::Format("REST_NAME_{}", restaurant))) complain("has no name term");
}

}  // namespace packer
