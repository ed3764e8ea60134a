/*
 * Checks each row of the map table against the restaurant's level file, chiefly that the keys
 * promised at each stage can be earned by then. Rules are tested through Require, which throws at
 * the first one broken, and CheckMapTable turns the exception into a problem and goes on to the
 * next row. A row therefore yields at most one problem per run.
 */
#include "engine/core/log.h"
#include "packer/checks/content_checks.h"

namespace packer {
namespace {

namespace json = boost::json;

// The fallback stands in only for an absent field. One that is present but no number throws.
int IntOf(const json::value& record, std::string_view name, int fallback = 0) {
    const json::value* member = record.as_object().if_contains(name);
    return member ? member->to_number<int>() : fallback;
}

// Counts the tiers with a key in levels 1 to `lastLevel`. If the file has fewer levels, `at`
// throws and the row is reported.
int KeysUpTo(const DataFile& levelFile, int lastLevel) {
    const json::array& levels = levelFile.json.at("levels").as_array();
    int keys = 0;
    for (int index = 0; index < lastLevel; ++index) {
        for (const json::value& tier : levels.at(index).at("classes").as_array())
            keys += IntOf(tier.at("gameplay"), "isKey") != 0;
    }
    return keys;
}

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::invalid_argument(otherwise);
}

void CheckRestaurant(const json::value& row, const Content& content) {
    const int id = IntOf(row, "id_map", 1);
    const int levels = IntOf(row, "num_level");
    // Restaurant 1 is exempt. For others 40 levels pass and 42 do not.
    Require(id != 1 || levels % 3 != 0,
            "num_level must be no multiple of 3, or the path has no place after its last level");
    const json::value* stagesValue = row.as_object().if_contains("unlock_data");
    Require(stagesValue && stagesValue->is_array(), "it has no unlock_data");
    const json::array& stages = stagesValue->as_array();
    Require(!stages.empty() && IntOf(stages.back(), "level") == levels &&
                IntOf(stages.back(), "num_key") == IntOf(row, "require_key"),
            "its last stage must end at num_level with require_key keys");
    // An absent field counts as 20, so a restaurant with 19 levels must set it.
    Require(IntOf(row, "total_replay_level_data", 20) <= levels, "total_replay_level_data must be at most num_level");
    const json::value* opening = row.as_object().if_contains("reward_unlock");
    const json::value* items = opening && opening->is_object() ? opening->as_object().if_contains("config") : nullptr;
    Require(items && items->is_array() && !items->as_array().empty(), "reward_unlock must not be empty");

    const DataFile* levelFile = content.FindData("DataFile.json", id);
    Require(levelFile, "it has no DataFile.json");
    for (const json::value& stage : stages) {
        // Keys are counted from the first level, not from the previous stage: with 2 keys in
        // levels 1 to 5 and 3 in levels 6 to 10, the stages need 2 and 5.
        const int keys = KeysUpTo(*levelFile, IntOf(stage, "level"));
        Require(
            keys == IntOf(stage, "num_key"),
            engine::Format("the levels up to {} hold {} keys, not the stage's num_key", IntOf(stage, "level"), keys));
    }
}

}  // namespace

void CheckMapTable(const Content& content, Problems& problems) {
    const DataFile* table = content.FindData("table_map.json");
    if (!table) return;
    for (const json::value& row : table->json.as_array()) {
        try {
            CheckRestaurant(row, content);
        } catch (const std::exception& problem) {
            const std::string message = engine::Format("restaurant {}: {}", IntOf(row, "id_map", 1), problem.what());
            problems.Add(table->source.ErrorAbout(row.at("res_name").as_string(), message));
        }
    }
}

}  // namespace packer
