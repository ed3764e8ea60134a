#pragma once

#include <boost/json/object.hpp>
#include <map>
#include <string>
#include <vector>

#include "packer/content/content.h"
#include "packer/output/bundle_rules.h"

namespace packer {

/// A bundle or an enciphered data file, as the manifests know it.
struct ShippedFile {
    std::string id;
    std::string bytes;
    /// The variant for players of the old economy; empty when there is none.
    std::string oldBytes;
    /// The restaurant whose download it is part of; 0 for a file that every player has.
    int restaurant = 0;
    bool isBundle = false;
    /// Where a download of it is kept, below the data folder.
    std::string saveFolder;

    std::string FileName() const;
    /// The id with "old_" before its last segment.
    std::string OldId() const;
    /// The folder of its built-in copy: of packed files for a bundle, of built-in resources for data.
    std::string BuiltInFolder() const;
};

inline const std::string kRestaurantsSaveFolder = "RuntimeData/Downloaded/Restaurant";
/// "Restaurant_4"
std::string RestaurantFolder(int restaurant);
std::string BundleSaveFolder(int restaurant);

/// From a path below the output folder to the file's bytes.
using OutputFiles = std::map<std::string, std::string>;

/// Everything below assets/ and remote/ of the output folder.
OutputFiles MakeShipment(const Workshop& shop, const BundleRules& rules);

}  // namespace packer
