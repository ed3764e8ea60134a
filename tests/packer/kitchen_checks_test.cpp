/*
 * Runs the content checks on the shipped first restaurant with one deliberate mistake at a time.
 * Complaints loads the restaurant's JSON, swaps one text, expands layouts and kitchen, adds the
 * mode table and returns what CheckContent reports. The test first demands silence for the
 * unedited content, then the expected complaint for each mistake.
 */
#include "packer/checks/content_checks.h"

#include "engine/core/strings.h"
#include "harness/engine_test.h"

namespace {

using namespace packer;

// One mistake: in the named file, right is replaced by wrong, and complaint is a part of the
// expected message. A default Slip names no file, so nothing is replaced.
struct Slip {
    std::string file;
    std::string right;
    std::string wrong;
    std::string complaint;
};

// What the checks say about the first restaurant after one text in one of its files is replaced.
std::string Complaints(const Slip& slip) {
    const SourceTree tree(SourcePath("assets"));
    Content content;
    for (Source source : tree.Load("restaurants/1", ".json")) {
        // The text has to change before ParseJson below, or the checks would see the unedited
        // data.
        if (source.FileName() == slip.file) source.text = engine::Strings::Replace(source.text, slip.right, slip.wrong);
        const DataFile file{source, source.ParseJson(), 1};
        DataFile& added = content.dataFiles.emplace_back(file);
        // Works on the stored copy in place, and before ExpandKitchen, which reads the same
        // record.
        ExpandLayouts(added.json);
        if (added.name != "kitchen.json") continue;
        // ExpandKitchen runs once, before the first part is added. Do not read added inside the
        // loop: push_back can leave that reference dangling.
        for (const DataFile& part : ExpandKitchen(added)) content.dataFiles.push_back(part);
    }
    // The mode table lies outside the restaurant's folder; the case with isFinish 99 is judged
    // against it.
    const Source modes = tree.LoadOne("tables/WholeConfigs.json");
    content.dataFiles.push_back({modes, modes.ParseJson()});

    Problems problems;
    CheckContent(content, problems);
    try {
        problems.ThrowIfAny();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(KitchenChecksTest, AKitchenThatCannotBePlayedIsRefused) {
    // If the shipped content had complaints of its own, a match below would prove nothing.
    EXPECT_EQ(Complaints({}), "");
    const std::vector<Slip> slips = {
        {"kitchen.json", "\"Trash\"", "\"Bin\"", "no item \"Trash\""},
        {"kitchen.json", "\"targetItemName\": \"Plate\"", "\"targetItemName\": \"Plat\"", "missing item Plat"},
        {"kitchen.json", "\"POINTER_DOWN\"", "\"CLICK\"", "on POINTER_DOWN"},
        {"upgrade_config.json", "\"Fryer\"", "\"Frier\"", "upgrade rows for Fryer"},
        {"GameplayConfigs.json", "\"itemName\": \"Cup\"", "\"itemName\": \"Mug\"", "Cup needs animation speeds"},
        {"Customers.json", "\"validPositionCount\": 4", "\"validPositionCount\": 5", "from 1 to 4"},
        {"DataFile.json", "\"isFinish\": 1,", "\"isFinish\": 99,", "99 is not in the mode table"},
        {"DataFile.json", "\"isFinish\": 1,", "\"isFinish\": 1, \"timeLevel\": 9,", "exactly in a timed level"},
        {"Tutorials.json", "[\"PlainDoughnut\"]", "[\"Croissant\"]", "serves no Croissant"},
        {"Tutorials.json", "[\"PlainDoughnut\"]", "[\"PlainDoughnut\", \"PlainDoughnut\"]", "these dishes together"},
        {"DataFile.json", "[5, 0, 0, 0, 0]", "[4, 0, 0, 0, 0]", "level 1, tier 1: there are 4 of main"},
        {"DataFile.json", "\"isFinish\": 1,", "\"isFinish\": 33,", "cannot reach the goal"},
    };
    // Looking for a part of the message allows further complaints from the same mistake. A right
    // text that no longer occurs in its file changes nothing and fails here, as the complaints
    // stay empty.
    for (const Slip& slip : slips)
        EXPECT_NE(Complaints(slip).find(slip.complaint), std::string::npos) << slip.complaint;
}

}  // namespace
