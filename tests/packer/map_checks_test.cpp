/*
 * Checks the shipped map table against the level files of four restaurants, with one text of the
 * table replaced at a time. Complaints builds just that content, runs CheckMapTable and returns
 * its message, or an empty string when nothing is wrong. Only the table is edited; the level files
 * stay as shipped.
 */
#include "engine/core/strings.h"
#include "harness/engine_test.h"
#include "packer/checks/content_checks.h"

namespace {

using namespace packer;

// What the checks say about the map table after one text in it is replaced.
std::string Complaints(const std::string& right, const std::string& wrong) {
    const SourceTree tree(SourcePath("assets"));
    Content content;
    Source table = tree.LoadOne("tables/table_map.json");
    // Replaced before parsing, so a replacement must leave valid JSON behind.
    table.text = engine::Strings::Replace(table.text, right, wrong);
    content.dataFiles.push_back({table, table.ParseJson()});
    for (const int id : {1, 4, 6, 5}) {
        const Source levels = tree.LoadOne(engine::Format("restaurants/{}/DataFile.json", id));
        // The id ties the levels to their restaurant, as the files share one name.
        content.dataFiles.push_back({levels, levels.ParseJson(), id});
    }
    Problems problems;
    CheckMapTable(content, problems);
    try {
        problems.ThrowIfAny();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(MapChecksTest, ATableThatWouldStrandThePlayerIsRefused) {
    EXPECT_EQ(Complaints("", ""), "");
    struct Slip {
        std::string right, wrong, complaint;
    };
    // The numbers are picked to break one rule at a time: 22 is no multiple of 3 and so shows the
    // stage rule, while 21 shows the multiple rule. The two reward_unlock cases move the old
    // reward under another key, once leaving an empty config and once leaving no reward_unlock at
    // all.
    const std::vector<Slip> slips = {
        {R"("num_level": 20)", R"("num_level": 22)", "its last stage must end at num_level"},
        {R"("require_key": 20)", R"("require_key": 19)", "with require_key keys"},
        {R"("total_replay_level_data": 10)", R"("total_replay_level_data": 30)", "at most num_level"},
        {R"("num_level": 20)", R"("num_level": 21)", "restaurant 1: num_level must be no multiple of 3"},
        {R"("reward_unlock": {)", R"("reward_unlock": {"config": []}, "old_reward": {)",
         "reward_unlock must not be empty"},
        {R"("reward_unlock": {)", R"("old_reward": {)", "reward_unlock must not be empty"},
        {R"("num_key": 5)", R"("num_key": 6)", "the levels up to 5 hold 5 keys, not the stage's num_key"},
    };
    for (const Slip& slip : slips) {
        const std::string complaints = Complaints(slip.right, slip.wrong);
        EXPECT_NE(complaints.find(slip.complaint), std::string::npos) << slip.complaint << ": " << complaints;
    }
}

}  // namespace
