/*
 * Opens the team window at several screen shapes and in two languages, fills its team page with
 * invented members, and checks that the tip and its tail overlap none of the parts that must stay
 * in sight. Each round sets up the screen and language before opening the window, and destroys the
 * window before the next.
 */
#include "harness/game_test.h"
#include "social/teams/member_data.h"
#include "social/teams/my_team_controller.h"

namespace {

// 16:9, 4:3 and an ultra-wide 64:27.
constexpr std::pair<int, int> kShapes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

// The words as they are drawn, not the box that holds them.
Rect Drawn(const Node& node) {
    // Text bounds are local to the node, so they are carried into world space to be comparable
    // with WorldRect.
    if (const Ref<Text> words = node.GetComponent<Text>()) return node.WorldTransform().Bounds(words->TextBounds());
    return node.WorldRect();
}

// The team window's one-time tip on the team page points at its tab and leaves the page's buttons, the team's name,
// its member count and the members' names in sight, at every shape and in both languages, with the longest name that
// fits.
TEST_F(GameTest, TheMyTeamTipLeavesThePageInSight) {
    for (const auto& [width, height] : kShapes) {
        for (const char* language : {"English", "French"}) {
            SCOPED_TRACE(Format("{}x{} in {}", width, height, language));
            Screen::SetSize(width, height);
            Canvas::FitAll();
            Terms::SetLanguage(language);
            const Ref<Node> window = drive::Open("Prefabs/UI/Map/social/UISocial");
            ASSERT_TRUE(window);
            RunFor(0.9f);
            window->FindDeep("createTeamCtrl")->SetActive(false);
            const Ref<Node> pageNode = window->FindDeep("MyTeamPage");
            pageNode->SetActive(true);
            const Ref<MyTeamController> page = pageNode->GetComponent<MyTeamController>();
            std::vector<std::shared_ptr<MemberData>> members;
            for (int id = 1; id <= 4; ++id) {
                auto member = std::make_shared<MemberData>();
                member->id = id;
                // The first member gets the long name and, through owner_id 1, is also the team's
                // owner.
                member->name = id == 1 ? "Wilhelmina Q." : Format("Cook {}", id);
                members.push_back(member);
            }
            page->ShowMembers(
                std::make_shared<TeamData>(TeamData{
                    .id = 5, .name = "The Wonderful Spoons", .owner_id = 1, .join_status = JOIN_TEAM_STATUS::JOINED}),
                members);
            window->FindDeep("tutMyTeam")->SetActive(true);
            // Lets a few frames pass with the tip and rows active before anything is measured.
            RunFrames(3);
            const Ref<Node> tip = window->FindDeep("tutMyTeam");
            std::vector<std::pair<std::string, Rect>> kept;
            for (const char* name : {"btnAbout", "btnTopTeam", "txtName", "txtMembers"}) {
                kept.emplace_back(name, Drawn(*pageNode->FindDeep(name)));
            }
            // Every row has its own txtName, so the rows are gathered from the list and told apart
            // by path.
            for (const Ref<Text>& words : pageNode->FindDeep("scrollMember")->GetComponentsInChildren<Text>()) {
                if (words->node().Name() == "txtName") kept.emplace_back(words->node().Path(), Drawn(words->node()));
            }
            // Four entries are fixed, so more than five means at least two member names were
            // found; without rows the overlap check would pass idly.
            ASSERT_GT(kept.size(), 5u) << "no member rows";
            for (const Ref<Node>& part : {tip, Ref<Node>(tip->FindDeep("imgTail"))}) {
                for (const auto& [what, rect] : kept) {
                    EXPECT_TRUE(part->WorldRect().Intersection(rect).IsEmpty()) << part->Path() << " covers " << what;
                }
            }
            // Pictures are taken only when the variable names a folder, for example
            // my_team_tip_1280x720_English.png.
            if (const char* folder = std::getenv("VELMORA_SHOTS")) {
                Shot(Format("{}/my_team_tip_{}x{}_{}.png", folder, width, height, language));
            }
            Destroy(*window);
            RunFrames(2);
        }
    }
}

}  // namespace
