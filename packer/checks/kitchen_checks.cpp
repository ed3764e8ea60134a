/*
 * Checks each restaurant that has both an item list and an art list for faults that would spoil
 * play. A run first unpacks the items into a map from name to component records, since the later
 * checks look names up there. It then goes through the items, testing references and cookers and
 * collecting the dishes they serve. The menu comes last, because it is compared with that
 * collected set.
 */
#include "packer/checks/kitchen_checks.h"

#include <boost/json/serialize.hpp>
#include <map>

#include "engine/core/json.h"
#include "engine/core/lists.h"

namespace packer {
namespace {

using engine::AnyOf;
using engine::Format;
using engine::Json;

constexpr int kPointerDown = 3;

// The fields in which a component names another item.
constexpr std::string_view kItemFields[] = {"targetItemName", "targetName",    "itemName",       "createItemName",
                                            "ownerName",      "smokeItemName", "linkedItemName", "clickTargetItem"};

// Null reads as the empty text, which the checks below take as a name that is not set.
std::string Text(const Json& value) {
    return value.IsNull() ? "" : value.AsString();
}

// Enumerations are written by name or by number.
bool Is(const Json& value, std::string_view name, int number) {
    // For "POINTER_DOWN" and 3, both the text "POINTER_DOWN" and the text "3" match.
    return Text(value) == name || Text(value) == std::to_string(number);
}

bool HasEntry(const Json& list, std::string_view key, const std::string& value) {
    return AnyOf(list.Items(), [&](const Json& entry) { return Text(entry[key]) == value; });
}

// Serves for one restaurant and one Run, as the items and served dishes pile up in its members.
class RestaurantCheck {
public:
    RestaurantCheck(const Content& content, int restaurant, Problems& problems)
        : content_(content), restaurant_(restaurant), problems_(problems), config_(Read("GameplayConfigs.json")) {}

    void Run() {
        ReadItems();
        if (!items_.contains("Trash")) Report("Items.json", "items", "the kitchen has no item \"Trash\"");
        for (const auto& [name, components] : items_) {
            CheckReferences(name, components);
            if (components.Has("ShowFoodTimer")) CheckCooker(name, components);
            CheckServing(name, components["InteractToServe"]);
        }
        CheckMenu();
    }

private:
    // Parses a file on its first request and keeps the result. A file that does not exist leaves
    // an empty value in the map, so callers can go on reading from it and find nothing.
    const Json& Read(const std::string& name) {
        const auto [entry, isNew] = files_.try_emplace(name);
        const DataFile* file = content_.FindData(name, restaurant_);
        if (isNew && file) entry->second = Json::Parse(boost::json::serialize(file->json));
        return entry->second;
    }

    void Report(const std::string& fileName, const std::string& about, const std::string& message) {
        const DataFile* file = content_.FindData(fileName, restaurant_);
        // A missing file has no source to report against, so the problem goes to Items.json, which
        // CheckKitchens has already found for this restaurant.
        problems_.Add((file ? file : content_.FindData("Items.json", restaurant_))->source.ErrorAbout(about, message));
    }

    void ReadItems() {
        const std::vector<Json>& art = Read("Restaurant.json")["items"].Items();
        const std::vector<Json>& entries = Read("Items.json")["items"].Items();
        if (art.size() != entries.size())
            Report("Items.json", "items", "needs one entry for each item of the art list");
        // After a difference in length has been reported, only the pairs that both lists have are
        // compared.
        for (size_t i = 0; i < std::min(art.size(), entries.size()); ++i) {
            const std::string name = Text(art[i]["uniqueItemName"]);
            if (Text(entries[i]["item"]) != name)
                Report("Items.json", name, name + " is out of step with the art list");
            if (items_.contains(name)) Report("Items.json", name, "there are two items called " + name);
            // Records are JSON text inside JSON text: `data` parses to two parallel lists, and
            // each element of `datas` must be parsed once more. The element at k is stored under
            // the component key at k in `types`.
            const Json data = Json::Parse(Text(entries[i]["data"]));
            for (int k = 0; k < std::min(data["types"].Size(), data["datas"].Size()); ++k) {
                items_[name][Text(data["types"].Items()[k])] = Json::Parse(Text(data["datas"].Items()[k]));
            }
        }
    }

    // Walks lists and objects to any depth. A field listed in kItemFields is looked up as an item
    // name and not entered; other members are searched further. An empty name counts as no
    // reference.
    void CheckReferences(const std::string& name, const Json& value) {
        for (const Json& element : value.Items()) CheckReferences(name, element);
        for (const auto& [key, member] : value.Members()) {
            if (!engine::Contains(kItemFields, key)) {
                CheckReferences(name, member);
            } else if (!Text(member).empty() && !items_.contains(Text(member))) {
                Report("Items.json", Text(member), Format("{} names the missing item {}", name, Text(member)));
            }
        }
    }

    // Without any of these the food and its clock disagree.
    void CheckCooker(const std::string& name, const Json& components) {
        const std::string timedBy = Text(components["ShowFoodTimer"]["playTimeByItem"]);
        // Upgrade rows are sought under the item that does the timing, or under the cooker itself
        // when it names none.
        std::string upgrade = timedBy.empty() ? name : timedBy;
        // The loop goes on after a match, so a later row can rename the result again: with rows a
        // to b and then b to c, a ends as c.
        for (const Json& convention : config_["nameConventions"].Items()) {
            if (Text(convention["itemName"]) == upgrade) upgrade = Text(convention["upgradeName"]);
        }
        if (!HasEntry(Read("upgrade_config.json")["datas"], "configName", upgrade)) {
            Report("Items.json", name, Format("the cooker {} needs upgrade rows for {}", name, upgrade));
        }
        if (!HasEntry(config_["spineTimeScaleItems"], "itemName", name)) {
            Report("GameplayConfigs.json", "spineTimeScaleItems", Format("the cooker {} needs animation speeds", name));
        }
        // A timer pack must match in name and in number: a cooker with three positions needs a
        // pack with exactly three rects.
        const int positions = components["RestaurantItem"]["rectTransformDatas"].Size();
        if (!AnyOf(Read("Timer.json")["list"].Items(),
                   [&](const Json& pack) { return Text(pack["name"]) == name && pack["rects"].Size() == positions; })) {
            Report("Timer.json", name, Format("the cooker {} needs a timer for each position", name));
        }
    }

    void CheckServing(const std::string& name, const Json& serving) {
        for (const Json& rule : serving["interactions"].Items()) {
            const std::string dish = Text(rule["serveItemName"]);
            // The dish counts as served even if the rule's type is refused below, so CheckMenu
            // does not report it a second time as unserved.
            served_.insert(dish);
            if (!Is(rule["type"], "POINTER_DOWN", kPointerDown)) {
                Report("Items.json", dish,
                       Format("{} must serve {} on POINTER_DOWN to be served for the player", name, dish));
            }
        }
    }

    // Needs `served_` complete, so it runs after CheckServing has seen all the items. The two
    // tests are independent, and a dish that fails both gets two reports.
    void CheckMenu() {
        for (const Json& column : config_["menuDataStructure"]["items"].Items()) {
            for (const Json& entry : column["serveNames"].Items()) {
                const std::string dish = Text(entry);
                if (!served_.contains(dish)) Report("GameplayConfigs.json", dish, "no item serves " + dish);
                if (!HasEntry(config_["serveItemIngredients"], "serveItemName", dish)) {
                    Report("GameplayConfigs.json", dish, dish + " has no ingredients, and so no price");
                }
            }
        }
    }

    const Content& content_;
    int restaurant_;
    Problems& problems_;
    // Must stay declared before `config_`, whose initialiser calls Read and so uses this map. Map
    // entries keep their address when others are added, which keeps `config_` and other references
    // from Read valid.
    std::map<std::string, Json> files_;
    const Json& config_;
    // By item name, its records by component key.
    std::map<std::string, Json> items_;
    std::set<std::string> served_;
};

}  // namespace

void CheckKitchens(const Content& content, Problems& problems) {
    for (const DataFile& file : content.dataFiles) {
        // A kitchen is its items together with their art list.
        if (file.name != "Items.json" || !content.FindData("Restaurant.json", file.restaurant)) continue;
        // A JSON error ends the check of this restaurant only; problems it reported before that
        // stay in the list.
        try {
            RestaurantCheck(content, file.restaurant, problems).Run();
        } catch (const engine::JsonError& error) {
            problems.Add(file.source.ErrorAt(1, error.what()));
        }
    }
}

}  // namespace packer
