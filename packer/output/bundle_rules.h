#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packer/source.h"

namespace packer {

/// Where a rule of bundles.json sends a source.
struct Destination {
    /// The bundle's file id: "ui_map", "Restaurant_4/atlas4".
    std::string bundle;
    /// The catalogue's group that lists the source, if any, and its key there when that is not its own name.
    std::string group;
    std::string key;
    bool common = false;
    /// Ships with the game even when its restaurant does not.
    bool builtIn = false;

    /// 0 for a bundle of no restaurant.
    int Restaurant() const;
    std::string FileName() const;
};

/// The contents of assets/bundles.json.
class BundleRules {
public:
    explicit BundleRules(const Source& source);

    /// Nothing for a source that stays among the built-in resources.
    std::optional<Destination> Route(const std::string& origin) const;

    int version = 0;
    std::vector<int> builtInRestaurants;
    std::vector<int> downloadedRestaurants;

private:
    struct Rule {
        std::string from;
        Destination to;
    };

    std::vector<Rule> rules_;
};

}  // namespace packer
