/*
 * Builds the whole output in memory. Routed items become bundles and data files are enciphered,
 * and both gather in files_, from which the packs, the hosted copies, the built-in copies and the
 * manifests are made. Items without a rule wait in resources_, where the texts of texts_ join them
 * at the end to form one resources bundle. The steps hand their results on through these members,
 * so their order in Ship matters and a Shipper serves for one run.
 */
#include "packer/output/shipment.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json/serialize.hpp>

#include "engine/io/bundle_file.h"
#include "engine/io/compression.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "packer/output/catalogue.h"
#include "packer/output/manifests.h"

namespace packer {
namespace {

using namespace engine;
namespace json = boost::json;

// Marks old variants both ways: it recognises them among the data files and names them in the
// output.
const std::string kOldPrefix = "old_";
const std::string kTablesFolder = "FileConfigsV2";
const std::string kOldTablesFolder = "FileConfigs";

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// Takes the content through bundles and ciphers to the files of the game and of its file host.
class Shipper {
public:
    Shipper(const Workshop& shop, const BundleRules& rules) : shop_(shop), rules_(rules) {}

    OutputFiles Ship() {
        MakeBundles();
        EncipherDataFiles();
        RefuseUnlistedRestaurants();
        // Packs come after all bundles and data files of restaurants are in files_, and before the
        // gameplay table, which holds their addresses and hashes. The two tables belong to no
        // restaurant, so no pack misses them.
        MakePacks();
        AddData("table_bundle_ui.json", 0, json::serialize(MakeCatalogue(shop_.content, rules_, shop_.problems)));
        AddData("table_bundle_gameplay.json", 0, json::serialize(GameplayBundleTable(packs_, rules_)));

        for (const ShippedFile& file : files_) {
            Host(file);
            // Every file is hosted, but those of a downloaded restaurant stay out of the game
            // itself.
            if (file.restaurant == 0 || Contains(rules_.builtInRestaurants, file.restaurant)) BuildIn(file);
        }
        for (const ShippedFile& pack : packs_) Host(pack);
        WriteManifests();
        WriteResources();
        return std::move(output_);
    }

private:
    void MakeBundles() {
        struct Bundle {
            Destination destination;
            std::vector<BundleFile::Item> items;
        };
        // Sorted by id, so the order of files_, and with it that of packs and manifests, does not
        // hang on which bundle an item names first.
        std::map<std::string, Bundle> bundles;
        for (const Item& item : shop_.content.items) {
            const std::optional<Destination> destination = rules_.Route(item.origin);
            // The first item of a bundle supplies its destination; later ones only add themselves,
            // so rules that share a bundle should agree on builtIn.
            auto& items = destination
                              ? bundles.try_emplace(destination->bundle, Bundle{*destination, {}}).first->second.items
                              : resources_;
            items.push_back({item.kind, item.name, item.bytes});
        }
        for (const auto& [id, bundle] : bundles) {
            const int restaurant = bundle.destination.Restaurant();
            ShippedFile& file = files_.emplace_back();
            file.id = id;
            file.bytes = BundleFile::Write(bundle.items);
            // A bundle marked builtIn counts as a file for every player and stays out of the
            // restaurant's pack. Its save folder still follows the id: "Restaurant_4/atlas4" keeps
            // the folder of restaurant 4.
            file.restaurant = bundle.destination.builtIn ? 0 : restaurant;
            file.isBundle = true;
            file.saveFolder = BundleSaveFolder(restaurant);
        }
    }

    void EncipherDataFiles() {
        for (const DataFile& data : shop_.content.dataFiles) {
            const std::string name = data.name;
            // Old variants are no files of their own; they are attached to their counterpart
            // below.
            if (name.starts_with(kOldPrefix)) continue;
            // The reference points into files_ and would dangle once another file is added, so the
            // old bytes are set at once.
            ShippedFile& file = AddData(name, data.restaurant, boost::json::serialize(data.json));
            if (const DataFile* old = shop_.content.FindData(kOldPrefix + name, data.restaurant)) {
                file.oldBytes = DataCipher::EncryptText(boost::json::serialize(old->json));
            }
        }
    }

    // Enciphers the text and files it under its id: "levels.json" of restaurant 4 becomes
    // "Restaurant_4/levels.json". The result is valid until files_ grows again.
    ShippedFile& AddData(const std::string& name, int restaurant, std::string_view text) {
        const std::string id = restaurant > 0 ? RestaurantFolder(restaurant) + "/" + name : name;
        // Ship adds its own tables last, so a source table with the name of one of them is already
        // in files_ and is caught here.
        if (std::any_of(files_.begin(), files_.end(), [&](const ShippedFile& file) { return file.id == id; })) {
            throw ContentError(fmt::format("assets/tables/{}:1: the packer writes this table itself", name));
        }
        ShippedFile& file = files_.emplace_back();
        file.id = id;
        file.bytes = DataCipher::EncryptText(text);
        file.restaurant = restaurant;
        file.saveFolder = restaurant > 0 ? BundleSaveFolder(restaurant) : "RuntimeData/Downloaded/Tables";
        return file;
    }

    // Such files would be in no manifest's restaurants and in no pack. The problems are only
    // collected; MakeOutput throws them once the shipment is done.
    void RefuseUnlistedRestaurants() const {
        for (const ShippedFile& file : files_) {
            const int id = file.restaurant;
            if (id == 0 || Contains(rules_.builtInRestaurants, id) || Contains(rules_.downloadedRestaurants, id))
                continue;
            shop_.problems.Add(ContentError(
                fmt::format("assets/bundles.json:1: restaurant {} is neither built in nor downloaded", id)));
        }
    }

    void MakePacks() {
        for (const int restaurant : rules_.downloadedRestaurants) {
            std::vector<ZipEntry> entries;
            for (const ShippedFile& file : files_) {
                if (file.restaurant != restaurant) continue;
                entries.push_back({file.id, file.bytes});
                if (!file.oldBytes.empty()) entries.push_back({file.OldId(), file.oldBytes});
            }
            // A restaurant without files gets no pack.
            if (entries.empty()) continue;
            // Names and digests of the entries, in order, identify the archive, so it is zipped
            // again only when one of them changes.
            std::string key = "zip";
            for (const ZipEntry& entry : entries) key += "\n" + entry.name + " " + Digest(entry.bytes);

            ShippedFile& pack = packs_.emplace_back();
            pack.id = "packs/" + RestaurantFolder(restaurant) + ".zip";
            pack.bytes = shop_.cache.GetOrMake(key, [&] { return Zip::Write(entries); });
            pack.restaurant = restaurant;
            pack.saveFolder = kRestaurantsSaveFolder;
        }
    }

    void Host(const ShippedFile& file) {
        output_["remote/" + file.id] = file.bytes;
        if (!file.oldBytes.empty()) output_["remote/" + file.OldId()] = file.oldBytes;
    }

    // Bundles become files, data becomes texts without extension. "levels.json" with an old
    // variant gives "FileConfigsV2/levels", "FileConfigsV2/old_levels" and "FileConfigs/levels".
    void BuildIn(const ShippedFile& file) {
        if (file.isBundle) {
            output_["assets/bundles/" + file.id] = file.bytes;
            return;
        }
        const std::string name = Files::FileNameWithoutExtension(file.id);
        const bool hasOld = !file.oldBytes.empty();
        texts_[file.BuiltInFolder() + "/" + name] = file.bytes;
        if (hasOld) texts_[file.BuiltInFolder() + "/" + kOldPrefix + name] = file.oldBytes;
        // The older folder has one text for each general table, under its plain name: the old
        // variant if there is one, else the current bytes.
        if (file.restaurant == 0) texts_[kOldTablesFolder + "/" + name] = hasOld ? file.oldBytes : file.bytes;
    }

    // Needs files_ and packs_ complete, and must precede WriteResources, since most of its results
    // go into texts_.
    void WriteManifests() {
        texts_["metas"] = json::serialize(BuiltInManifest(files_, rules_));
        texts_["remote_metas"] = json::serialize(RemoteManifest(files_, packs_, rules_));
        texts_["old_eco_defines"] = json::serialize(OldEconomyList(files_));
        output_["remote/remote_metas.txt"] = texts_["remote_metas"];
        output_["remote/remote_config.json"] = json::serialize(RemoteConfiguration(shop_.sources, rules_));
    }

    // Has to be the last step: a text or item added later would not reach the resources.
    void WriteResources() {
        for (const auto& [name, text] : texts_) resources_.push_back({AssetKind::Text, name, text});
        output_["assets/resources"] = BundleFile::Write(resources_);
    }

    // Held by reference, so both must outlive the Shipper; MakeShipment uses it within one
    // expression.
    const Workshop& shop_;
    const BundleRules& rules_;
    std::vector<ShippedFile> files_;
    std::vector<ShippedFile> packs_;
    std::vector<BundleFile::Item> resources_;
    std::map<std::string, std::string> texts_;
    OutputFiles output_;
};

}  // namespace

std::string ShippedFile::FileName() const {
    return Files::FileName(id);
}

// "Restaurant_4/levels.json" becomes "Restaurant_4/old_levels.json". Without a slash the position
// wraps to 0 and the prefix goes in front.
std::string ShippedFile::OldId() const {
    return std::string(id).insert(id.rfind('/') + 1, kOldPrefix);
}

std::string ShippedFile::BuiltInFolder() const {
    if (isBundle) return Files::Parent("bundles/" + id);
    return restaurant > 0 ? saveFolder : kTablesFolder;
}

std::string RestaurantFolder(int restaurant) {
    return fmt::format("Restaurant_{}", restaurant);
}

// The catalogue's "download_path" and the manifests' "save_path" both come from here, which keeps
// them in agreement for bundles.
std::string BundleSaveFolder(int restaurant) {
    if (restaurant > 0) return kRestaurantsSaveFolder + "/" + RestaurantFolder(restaurant);
    return "RuntimeData/Downloaded/General/Bundles";
}

OutputFiles MakeShipment(const Workshop& shop, const BundleRules& rules) {
    return Shipper(shop, rules).Ship();
}

}  // namespace packer
