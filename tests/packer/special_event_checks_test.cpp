/*
 * Checks that the restaurant named by the party table has the levels, sounds, coin and name the
 * party needs. Complaints joins the shipped table and levels of restaurant 1000 with hand-made
 * entries for the rest, then runs CheckSpecialEvent. A case leaves out one entry or changes the
 * table's numbers.
 */
#include "engine/core/strings.h"
#include "harness/engine_test.h"
#include "packer/checks/content_checks.h"

namespace {

using namespace packer;

// By default nothing is missing, so a case names just what it changes.
struct Party {
    bool tune = true;
    bool coin = true;
    bool name = true;
    // What stands for the shipped table's restaurant and path length.
    std::string table = R"("rest_id": 1000,
  "num_level": 10)";
};

// What the checks say of the shipped party table with its restaurant's content, less what the case leaves out.
std::string Complaints(const Party& party) {
    const SourceTree tree(SourcePath("assets"));
    Content content;
    Source table = tree.LoadOne("tables/table_special_event.json");
    // Searches for the default text literally, line break and indentation included. With the
    // default party it is replaced by itself and the table stays as shipped.
    table.text = engine::Strings::Replace(table.text, Party().table, party.table);
    content.dataFiles.push_back({table, table.ParseJson()});
    const Source levels = tree.LoadOne("restaurants/1000/DataFile.json");
    content.dataFiles.push_back({levels, levels.ParseJson(), 1000});
    if (party.tune) content.items.push_back({engine::AssetKind::Sound, "music", "", "sounds/restaurants/1000/music"});
    if (party.coin) content.sprites.insert("common/coin1000");
    if (party.name) content.terms.insert("REST_NAME_1000");
    Problems problems;
    CheckSpecialEvent(content, problems);
    try {
        problems.ThrowIfAny();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(SpecialEventChecksTest, ThePartysRestaurantHasWhatThePartyPlaysWith) {
    EXPECT_EQ(Complaints({}), "");
    // The unedited table passes with 10 levels and 12 are too many, so the restaurant has 10 or
    // 11. Restaurant 7 fails because no levels were loaded for it.
    const std::vector<std::pair<Party, std::string>> slips = {
        {{.tune = false}, "restaurant 1000 has no sounds of its own"},
        {{.coin = false}, "restaurant 1000 has no coin sprite"},
        {{.name = false}, "restaurant 1000 has no name term"},
        {{.table = R"("rest_id": 1000, "num_level": 12)"}, "has fewer than the party's 12 levels"},
        {{.table = R"("rest_id": 7, "num_level": 10)"}, "restaurant 7 has fewer than the party's 10 levels"},
    };
    for (const auto& [party, complaint] : slips) {
        const std::string complaints = Complaints(party);
        EXPECT_NE(complaints.find(complaint), std::string::npos) << complaint << ": " << complaints;
    }
}

}  // namespace
