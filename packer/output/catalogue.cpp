/*
 * Makes the rows by which bundles are looked up. Each item is routed by its origin; the group of
 * its destination decides whether it gets a row, and a key is worked out for it. The first item to
 * claim a key in a group gets the row. Later sounds of the same bundle fall on that key and add
 * nothing, while a second template is reported as a problem.
 */
#include "packer/output/catalogue.h"

#include <fmt/format.h>

#include <map>

#include "packer/output/shipment.h"

namespace packer {
namespace {

using engine::AssetKind;
namespace json = boost::json;

// Two groups hold templates, so the kind alone does not tell the group. MakeCatalogue also starts
// an array for each name here, so a group without rows is still present.
const std::map<std::string, AssetKind> kKindOfGroup = {
    {"ui_bundle", AssetKind::Template},
    {"atlas_bundle", AssetKind::Atlas},
    {"map_bg", AssetKind::Template},
    {"sound_bundle", AssetKind::Sound},
};

// The group must exist and be of the item's own kind; an atlas that a rule sends to "ui_bundle" is
// shipped but gets no row.
bool IsListed(const Item& item, const Destination& destination) {
    const auto group = kKindOfGroup.find(destination.group);
    return group != kKindOfGroup.end() && group->second == item.kind;
}

// The rule's key comes first. Otherwise sounds share the file name of their bundle, and
// "Prefabs/UI/Shop" becomes "Shop".
std::string KeyOf(const Item& item, const Destination& destination) {
    if (!destination.key.empty()) return destination.key;
    return item.kind == AssetKind::Sound ? destination.FileName() : item.name.substr(item.name.rfind('/') + 1);
}

json::object MakeRow(const Item& item, const Destination& destination) {
    const int restaurant = destination.Restaurant();
    json::object row = {
        {"key_bundle", KeyOf(item, destination)},
        {"bundle_name", item.kind == AssetKind::Sound ? destination.FileName() : item.name},
        {"local_path", "bundles/" + destination.bundle},
        {"download_path", BundleSaveFolder(restaurant) + "/" + destination.FileName()},
        {"id_res", restaurant > 0 ? restaurant : -1},
        {"type", destination.common ? 1 : 0},
    };
    // Set last, so a field of the item replaces a column of the same name.
    for (const auto& [key, value] : item.catalogueFields) row[key] = value;
    return row;
}

ContentError TemplateError(const Item& item, std::string_view message) {
    return Source{item.origin + ".xml", {}}.ErrorAt(1, message);
}

}  // namespace

json::object MakeCatalogue(const Content& content, const BundleRules& rules, Problems& problems) {
    json::object catalogue;
    for (const auto& [group, kind] : kKindOfGroup) catalogue[group] = json::array();

    std::map<std::pair<std::string, std::string>, std::string> owners;
    for (const Item& item : content.items) {
        // An item without a rule gets an empty group, which is never listed, yet the check for
        // windows still sees it.
        const Destination destination = rules.Route(item.origin).value_or(Destination());
        const bool isWindow = item.kind == AssetKind::Template && item.name.starts_with("Prefabs/UI/");
        if (isWindow && destination.group != "ui_bundle") {
            problems.Add(TemplateError(item, "no rule of bundles.json gives this window a row in \"ui_bundle\""));
        }
        if (!IsListed(item, destination)) continue;

        const std::string key = KeyOf(item, destination);
        // The group is part of the owner's key, so two groups may use the same key.
        const auto [owner, isNew] = owners.emplace(std::pair(destination.group, key), item.name);
        if (isNew) {
            catalogue[destination.group].as_array().push_back(MakeRow(item, destination));
        } else if (item.kind == AssetKind::Template) {
            problems.Add(TemplateError(item, fmt::format("the key \"{}\" is taken by {}", key, owner->second)));
        }
    }
    return catalogue;
}

}  // namespace packer
