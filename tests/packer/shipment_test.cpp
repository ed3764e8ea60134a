/*
 * Packs one small game and follows it the way a player's copy would: from the built-in manifest to
 * the shipped files, from the catalogue to the bundles, and from the remote manifest to a
 * downloaded restaurant. The constructor writes and packs the tree, so each test starts from
 * finished output. Restaurant 1 comes with the build, while restaurant 5 has its map there and its
 * items and atlas in a remote pack. Manifests are plain JSON; tables and restaurant data are read
 * through Data, which decrypts them.
 */
#include <boost/json.hpp>

#include "engine/core/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/compression.h"
#include "engine/io/crypto.h"
#include "engine/render/sprite.h"
#include "engine/ui/terms.h"
#include "packer/pack_fixture.h"

namespace {

namespace json = boost::json;

// Throws when the key is missing or holds no string, so a malformed record fails the test.
std::string StringOf(const json::value& record, std::string_view key) {
    return std::string(record.at(key).as_string());
}

/// The records of a manifest's loading files and restaurant files, by id.
std::map<std::string, json::value> Records(const json::value& manifest) {
    std::map<std::string, json::value> records;
    for (const auto& record : manifest.at("loadings").as_array()) records[StringOf(record, "id")] = record;
    for (const auto& restaurant : manifest.at("restaurants").as_array()) {
        for (const auto& record : restaurant.at("file_metas").as_array()) records[StringOf(record, "id")] = record;
    }
    return records;
}

class ShipmentTest : public PackFixture {
protected:
    // Texts, tables and atlases are chosen for the lookups below: the table has an old_ variant,
    // French lacks most terms, and the terms file with a leading underscore gives names without a
    // prefix.
    ShipmentTest() {
        for (const char* atlas : {"common", "restaurants/1/atlas1", "restaurants/5/atlas5", "map/5"}) {
            PutSquare(Format("art/{}/dish.svg", atlas), "#000");
        }
        Put("templates/Maps/PrefabMap5.xml", "<Node/>");
        Put("templates/Prefabs/UI/Map/UITop.xml", "<?bundle type='Common' new_canvas='1'?>\n<Node/>");
        Put("tables/shop/table_shop.json", "[1]");
        Put("tables/shop/old_table_shop.json", "[0]");
        Put("restaurants/1/Items.json", "[11]");
        Put("restaurants/5/Items.json", "[55]");
        Put("terms/en/Common.json", R"({"yes": "Yes", "left": "{[NUM]} of {[NUM]} {[WHAT]}"})");
        Put("terms/en/_Teams.json", R"({"no_teams": "No teams"})");
        Put("terms/fr/Common.json", R"({"yes": "Oui"})");
        Pack();
    }

    static json::value Manifest(std::string_view name) { return json::parse(Resources::LoadText(name).value()); }
    static std::string Data(std::string_view path) {
        return DataCipher::DecryptText(Resources::LoadText(path).value());
    }
};

TEST_F(ShipmentTest, BuiltInManifestLeadsToEveryShippedFile) {
    const auto records = Records(Manifest("metas"));
    for (const auto& [id, record] : records) {
        const std::string folder = StringOf(record, "in_build_path") + "/";
        const std::string name = StringOf(record, "file_name");
        // Records with locate 1 are bundles, opened by file path. The others are encrypted JSON,
        // loaded by name without the extension.
        if (record.at("locate") == 1) {
            EXPECT_TRUE(Bundle::Open(Resources::FilePath(folder + name))) << id;
        } else {
            EXPECT_NO_THROW(json::parse(Data(folder + Files::FileNameWithoutExtension(name)))) << id;
        }
    }
    for (const char* id : {"table_shop.json", "Restaurant_1/Items.json", "Restaurant_1/atlas1", "Restaurant_5/map5"}) {
        EXPECT_TRUE(records.contains(id)) << id;
    }
    EXPECT_FALSE(records.contains("Restaurant_5/Items.json"));

    // A table with an old_ variant is listed here. FileConfigsV2 holds both versions under their
    // own names, while FileConfigs holds the old content, [0], under the plain name.
    EXPECT_EQ(Manifest("old_eco_defines"), json::array{"table_shop.json"});
    EXPECT_EQ(Data("FileConfigsV2/table_shop"), "[1]");
    EXPECT_EQ(Data("FileConfigsV2/old_table_shop"), "[0]");
    EXPECT_EQ(Data("FileConfigs/table_shop"), "[0]");
}

TEST_F(ShipmentTest, CatalogueRowsComeFromFoldersAndTemplates) {
    const json::value catalogue = json::parse(Data("FileConfigsV2/table_bundle_ui"));
    const json::value& window = catalogue.at("ui_bundle").at(0);
    // The row comes from the template's name and its bundle instruction: type 'Common' arrives as
    // 1, and new_canvas '1' as a number.
    EXPECT_EQ(window.at("key_bundle"), "UITop");
    EXPECT_EQ(window.at("type"), 1);
    EXPECT_EQ(window.at("new_canvas"), 1);
    // The row has to be enough to load the window: local_path opens the bundle and bundle_name
    // finds the template in it.
    const Bundle bundle = Bundle::Open(Resources::FilePath(StringOf(window, "local_path")));
    EXPECT_TRUE(bundle.Find(AssetKind::Template, StringOf(window, "bundle_name")));

    EXPECT_EQ(catalogue.at("atlas_bundle").at(0).at("key_bundle"), "commonAtlas");
    const json::value& map = catalogue.at("map_bg").at(0);
    EXPECT_EQ(map.at("key_bundle"), "PrefabMap5");
    EXPECT_EQ(map.at("id_res"), 5);
    EXPECT_TRUE(StringOf(map, "download_path").ends_with("/Restaurant_5/map5"));
}

TEST_F(ShipmentTest, RemoteFilesMatchTheirDigestsAndAPackInstallsARestaurant) {
    const json::value manifest = Manifest("remote_metas");
    const json::value& pack = manifest.at("packs").at(0);
    const auto hosted = [&](const json::value& record) {
        // Cuts the leading "/files/" off the address; what is left is the path below the remote
        // output folder.
        return Remote(std::string(record.at("download_urls").at(0).as_string().subview(strlen("/files/"))));
    };
    auto records = Records(manifest);
    // The pack is no entry of either list that Records reads, so it is added by hand to have its
    // digest checked too.
    records["pack"] = pack;
    for (const auto& [id, record] : records) {
        EXPECT_EQ(StringOf(record, "hash"), Strings::ToUpper(Strings::ToHex(Crypto::Md5(Files::Read(hosted(record))))));
    }

    // Unpacked where the manifest says, after which the files must lie where their own records
    // expect them; saved builds those paths.
    Zip::Extract(hosted(pack), Files::DataPath(StringOf(pack, "save_path")));
    const auto saved = [&](const std::string& id) {
        return Files::DataPath(StringOf(records.at(id), "save_path") + "/" + StringOf(records.at(id), "file_name"));
    };
    EXPECT_EQ(pack.at("contents").as_array().size(), 2u);
    EXPECT_EQ(DataCipher::DecryptText(Files::Read(saved("Restaurant_5/Items.json"))), "[55]");

    EXPECT_TRUE(Sprite::Find("restaurants/1/atlas1/dish"));
    // Has to be asked before the bundle is opened, to show that the build itself does not hold
    // this atlas.
    EXPECT_FALSE(Sprite::Find("restaurants/5/atlas5/dish"));
    Bundle bundle = Bundle::Open(saved("Restaurant_5/atlas5"));
    EXPECT_TRUE(Atlas::From(bundle.Find("Atlas5")).GetSprite("dish"));
    bundle.Release();
    // Once the downloaded bundle has been opened and its atlas read, the sprite is found by its
    // ordinary name, even after Release.
    EXPECT_TRUE(Sprite::Find("restaurants/5/atlas5/dish"));
}

TEST_F(ShipmentTest, TermsFollowTheLanguageAndFallBackToEnglish) {
    // Set before the listener is added, so that only the step to French is counted; choosing
    // French again is no change.
    Terms::SetLanguage("English");
    int changes = 0;
    Terms::LanguageChanged().Add([&] { ++changes; });
    Terms::SetLanguage("French");
    Terms::SetLanguage("French");

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Terms::Translate("Common/yes"), "Oui");
    // French has no such term, so the English text is used.
    EXPECT_EQ(Terms::Translate("no_teams"), "No teams");
    // One argument fills both places of its name, and a placeholder without an argument stays as
    // written.
    EXPECT_EQ(Terms::Translate("Common/left", {{"NUM", "3"}}), "3 of 3 {[WHAT]}");
    // A text that is no term comes back unchanged.
    EXPECT_EQ(Terms::Translate("Anna"), "Anna");
    Terms::SetLanguage("Klingon");
    EXPECT_EQ(Terms::Translate("Common/yes"), "Yes");
}

}  // namespace
