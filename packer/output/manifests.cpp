/*
 * Turns the shipped files and packs into the JSON documents that describe them. Manifest sorts
 * files by restaurant, with those of number 0 under "loadings", and a callback makes each record;
 * so the built-in and the remote manifest share a layout and differ in their records. Hashes are
 * taken from the bytes in the list, which therefore have to be final before these functions run.
 */
#include "packer/output/manifests.h"

#include <fmt/format.h>

#include <boost/json/serialize.hpp>
#include <functional>

#include "engine/core/strings.h"
#include "engine/io/crypto.h"

namespace packer {
namespace {

using namespace engine;
namespace json = boost::json;

constexpr int kLocateResource = 0;
constexpr int kLocateRawFile = 1;

using Describe = std::function<json::object(const ShippedFile&)>;

// Escaping turns the slashes of an id into "%2F" as well. They are put back so that
// "Restaurant_4/atlas4" stays a path, "/files/Restaurant_4/atlas4".
std::string Address(const std::string& id) {
    return "/files/" + Strings::Replace(Strings::UrlEscape(id), "%2F", "/");
}

// Gives 32 upper-case hex digits. For data files the bytes are the enciphered ones, so the hash
// fits the file as it is hosted.
std::string Hash(std::string_view bytes) {
    return Strings::ToUpper(Strings::ToHex(Crypto::Md5(bytes)));
}

std::vector<int> AllRestaurants(const BundleRules& rules) {
    std::vector<int> ids = rules.builtInRestaurants;
    ids.insert(ids.end(), rules.downloadedRestaurants.begin(), rules.downloadedRestaurants.end());
    return ids;
}

// Keeps the order of the files; a restaurant without files gives an empty array, not a missing
// one.
json::array FilesOf(int restaurant, const std::vector<ShippedFile>& files, const Describe& describe) {
    json::array records;
    for (const ShippedFile& file : files) {
        if (file.restaurant == restaurant) records.push_back(describe(file));
    }
    return records;
}

// Files of a restaurant that is not in restaurantIds are left out without a word. The built-in
// manifest relies on this to pass over downloaded restaurants, and Shipper reports restaurants
// that are in neither list.
json::object Manifest(const std::vector<ShippedFile>& files, const std::vector<int>& restaurantIds, int version,
                      const Describe& describe) {
    json::array restaurants;
    for (const int id : restaurantIds) {
        restaurants.push_back(
            json::object{{"id", id}, {"version", version}, {"file_metas", FilesOf(id, files, describe)}});
    }
    return {{"loadings", FilesOf(0, files, describe)}, {"restaurants", restaurants}};
}

// Serves single files and packs alike. "old_download_urls" is present even when empty, whereas
// "old_hash" appears only with an old variant.
json::object DownloadRecord(const ShippedFile& file, int version) {
    json::object record = {
        {"id", file.id},
        {"file_name", file.FileName()},
        {"version", version},
        {"require_version", 0},
        {"download_urls", json::array{Address(file.id)}},
        {"old_download_urls", file.oldBytes.empty() ? json::array() : json::array{Address(file.OldId())}},
        {"save_path", file.saveFolder},
        {"is_zip", file.id.ends_with(".zip")},
        {"hash", Hash(file.bytes)},
        {"group_id", 0},
    };
    if (!file.oldBytes.empty()) record["old_hash"] = Hash(file.oldBytes);
    return record;
}

}  // namespace

json::object BuiltInManifest(const std::vector<ShippedFile>& files, const BundleRules& rules) {
    return Manifest(files, rules.builtInRestaurants, rules.version, [&](const ShippedFile& file) {
        // The location has to agree with Shipper::BuildIn, which writes bundles as files of their
        // own and puts data files among the texts of the resources.
        return json::object{{"id", file.id},
                            {"file_name", file.FileName()},
                            {"version", rules.version},
                            {"in_build_path", file.BuiltInFolder()},
                            {"locate", file.isBundle ? kLocateRawFile : kLocateResource}};
    });
}

json::object RemoteManifest(const std::vector<ShippedFile>& files, const std::vector<ShippedFile>& packs,
                            const BundleRules& rules) {
    // Built-in restaurants are listed too, because Shipper hosts their files as well.
    json::object manifest = Manifest(files, AllRestaurants(rules), rules.version, [&](const ShippedFile& file) {
        json::object record = DownloadRecord(file, rules.version);
        if (file.restaurant > 0) record["is_assets"] = file.isBundle;
        return record;
    });
    // The reference stays valid because no member is added to the manifest after this.
    json::array& packRecords = manifest["packs"].emplace_array();
    for (const ShippedFile& pack : packs) {
        json::object record = DownloadRecord(pack, rules.version);
        // Selects by the same restaurant number as MakePacks. The pack may also hold old variants,
        // which get no entry of their own here.
        record["contents"] = FilesOf(pack.restaurant, files, [&](const ShippedFile& file) {
            return json::object{{"id", file.id}, {"version", rules.version}};
        });
        packRecords.push_back(std::move(record));
    }
    return manifest;
}

json::array OldEconomyList(const std::vector<ShippedFile>& files) {
    json::array ids;
    for (const ShippedFile& file : files) {
        // The plain id is listed, without "old_".
        if (!file.oldBytes.empty()) ids.emplace_back(file.id);
    }
    return ids;
}

json::object GameplayBundleTable(const std::vector<ShippedFile>& packs, const BundleRules& rules) {
    json::object table;
    // Creates the row when it is absent: id 4 gives "BundleRes4".
    const auto row = [&](int id) -> json::value& { return table[fmt::format("BundleRes{}", id)]; };
    for (const int id : AllRestaurants(rules)) {
        row(id) = json::object{{"name_file", RestaurantFolder(id) + ".zip"},
                               {"version", rules.version},
                               {"save_path", kRestaurantsSaveFolder},
                               {"is_zip", 1},
                               {"rest_id", id}};
    }
    for (const ShippedFile& pack : packs) {
        // Only restaurants with a pack get an address and a hash. as_object needs the row from the
        // loop above, which is there because packs are made from the list of downloaded
        // restaurants.
        row(pack.restaurant).as_object()["path_download"] = Address(pack.id);
        row(pack.restaurant).as_object()["hash"] = Hash(pack.bytes);
    }
    return table;
}

json::object RemoteConfiguration(const SourceTree& sources, const BundleRules& rules) {
    const std::string path = "remote_config.json";
    // The file is optional; without it the configuration starts as an empty object.
    const Source source = sources.Has(path) ? sources.LoadOne(path) : Source{path, "{}"};
    json::value values = source.ParseJson();
    if (!values.is_object()) throw source.ErrorAt(1, "the remote configuration is a JSON object");
    // The value is a string that holds serialized JSON, not a nested object, and replaces one that
    // the source may set. Its address belongs to the remote/remote_metas.txt that Shipper writes.
    values.get_object()["REMOTE_ROOT_FILE_METAS_ANDROID"] =
        json::serialize(json::object{{"version", rules.version}, {"url", Address("remote_metas.txt")}});
    return values.get_object();
}

}  // namespace packer
