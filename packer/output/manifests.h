#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <vector>

#include "packer/output/bundle_rules.h"
#include "packer/output/shipment.h"

// The documents through which the game's file service learns what there is, and where.
namespace packer {

boost::json::object BuiltInManifest(const std::vector<ShippedFile>& files, const BundleRules& rules);
boost::json::object RemoteManifest(const std::vector<ShippedFile>& files, const std::vector<ShippedFile>& packs,
                                   const BundleRules& rules);
boost::json::array OldEconomyList(const std::vector<ShippedFile>& files);
/// Each restaurant's pack, in the older form of record that the restaurant list reads.
boost::json::object GameplayBundleTable(const std::vector<ShippedFile>& packs, const BundleRules& rules);
/// remote_config.json with the pointer to the remote manifest added.
boost::json::object RemoteConfiguration(const SourceTree& sources, const BundleRules& rules);

}  // namespace packer
