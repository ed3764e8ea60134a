/*
 * Feeds the packer content it must refuse and checks that the error names the place. The first
 * test packs a sound tree, then adds one broken file at a time, expects a ContentError with path,
 * line and reason, and deletes the file again. The second one empties the bundle rules to see
 * which content cannot do without them.
 */
#include "packer/pack_fixture.h"

namespace {

using RefusalTest = PackFixture;

// One file to add and the error it must cause. The path is relative to the source tree, and lines
// count from 1.
struct Broken {
    std::string path;
    std::string text;
    int line;
    std::string complaint;
};

// None of these paths is used by the sound tree the test writes, so deleting a case's file
// restores that tree. Some cases fail only beside it: "coin" is already drawn there, UIBox is
// taken, and the French texts are held against the English "left".
const std::vector<Broken> kBroken = {
    {"art/common/x.svg", "<svg>\n<g>\n</svg>", 3, "broken XML"},
    {"art/common/x.svg", "<svg>\n<symbol id='a'/></svg>", 2, "viewBox"},
    {"art/common/x.svg", "<svg viewBox='0 0 9 9' data-border='5 0 5 0'/>", 1, "data-border"},
    {"art/common/x.svg", "<svg viewBox='0 0 9000 9'/>", 1, "data-scale"},
    {"art/common/x.svg", "<svg viewBox='0 0 9 9'>\n<rect fill='url(#glod)'/></svg>", 2, "glod"},
    {"art/common/x.svg", "<svg><g id='x'/>\n<symbol id='x' viewBox='0 0 9 9'/></svg>", 2, "given twice"},
    {"art/common/x.svg", "<svg>\n\n<symbol id=\"coin\" viewBox='0 0 9 9'><rect width='9' height='9'/></symbol></svg>",
     3, "already in art/common/coin.svg"},
    {"art/common/x.svg", "<svg>\n<symbol id='a' viewBox='0 0 9 9'><use href='#b'/></symbol><g id='b'/></svg>", 2,
     "draws nothing"},
    {"templates/kit/X.xml", "<Node>\n<Image sprite='common/coil'/></Node>", 2, "no sprite \"common/coil\""},
    {"templates/kit/X.xml", "<Particles sprites='common/coin fx/star'/>", 1, "no sprite \"fx/star\""},
    {"templates/kit/X.xml", "<Node>\n\n<Text term='Common/no'/></Node>", 3, "no term \"Common/no\""},
    {"templates/Prefabs/UI/Shop/UIBox.xml", "<Node/>", 1, "taken by Prefabs/UI/Map/UIBox"},
    {"templates/Prefabs/UI/Shop/X.xml", "<?bundle type='Rare'?><Node/>", 1, "Rare"},
    {"terms/fr/Common.json", "{\n\"left\": \"{[N]} restants\"}", 2, "placeholders: [NUM]"},
    {"terms/fr/Common.json", R"({"right": "droite"})", 1, "no English"},
    // A count's choice names its count and gives two forms; with its count, a choice is no other placeholder.
    {"terms/fr/Common.json", "{\n\"left\": \"{[NUM]} {[NUM|restant]}\"}", 2, "{[NUM|one|other]}"},
    {"terms/fr/Common.json", "{\n\"left\": \"{[NUM]} {[|un|des]}\"}", 2, "{[NUM|one|other]}"},
    {"terms/en/Shop.json", "{\"a\": \"\\\":\",\n\"a\": \"2\"}", 2, "twice"},
    {"tables/table_x.json", "[\n1,\n]", 3, "broken JSON"},
    {"tables/old_table_x.json", "[]", 1, "variant"},
    {"tables/table_bundle_ui.json", "{}", 1, "writes this table itself"},
    {"skeletons/x.json", R"({"extends": "rig", "atlas": "fx"})", 1, "no sprite \"head\""},
    {"skeletons/x.json", R"({"animations": {"a": {"p.sprite": [[0, "gone", "step"]]}}})", 1, "no sprite \"gone\""},
    {"skeletons/x.json", R"({"extends": "x"})", 1, "extends itself"},
};

TEST_F(RefusalTest, BrokenContentIsNamedWithFileAndLine) {
    PutSquare("art/common/coin.svg", "#000");
    PutSquare("art/anna/head.svg", "#000");
    Put("terms/en/Common.json", R"({"left": "{[NUM]} left"})");
    Put("templates/Prefabs/UI/Map/UIBox.xml", R"(<Image sprite="common/coin" icon="$icon" term="Common/left"/>)");
    // The rig's "head" has no folder and is looked up in the atlas of the skeleton that extends
    // it. With "anna" it is found; the case that extends the rig with "fx" has no such sprite.
    Put("skeletons/rig.json", R"({"parts": {"head": {"sprite": "head"}, "tip": {"sprite": "common/coin"}}})");
    Put("skeletons/anna.json", R"({"extends": "rig", "atlas": "anna"})");
    // Must succeed, or the errors below could come from the tree itself. It also writes the output
    // that the last check compares with.
    Pack();

    for (const Broken& broken : kBroken) {
        SCOPED_TRACE(broken.text);
        Put(broken.path, broken.text);
        try {
            Pack();
            // Records the failure without leaving the loop, so the file is still deleted and the
            // remaining cases run.
            ADD_FAILURE() << "it was accepted";
        } catch (const packer::ContentError& error) {
            const std::string message = error.what();
            // For the first case this demands "assets/art/common/x.svg:3: ", since the closing svg
            // tag on the third line meets an open g.
            EXPECT_TRUE(message.starts_with(Format("assets/{}:{}: ", broken.path, broken.line))) << message;
            EXPECT_NE(message.find(broken.complaint), std::string::npos) << message;
        }
        // Left in place, this file would break the cases after it as well.
        Files::Delete(root + "/in/" + broken.path);
    }
    EXPECT_EQ(Pack(), 0) << "a refused run leaves the output alone";
}

TEST_F(RefusalTest, AWindowNeedsARowAndARestaurantNeedsAPlace) {
    // Replaces the real rules that the fixture copied in.
    Put("bundles.json", R"({"version": 1, "rules": []})");
    Put("templates/Prefabs/UI/Map/UIBox.xml", "<Node/>");
    EXPECT_THROW(Pack(), packer::ContentError);

    Files::DeleteFolder(root + "/in/templates");
    // Passing here shows that empty rules alone are accepted, so the next refusal is due to the
    // restaurant's file.
    Pack();
    Put("restaurants/9/Items.json", "{}");
    EXPECT_THROW(Pack(), packer::ContentError);
}

}  // namespace
