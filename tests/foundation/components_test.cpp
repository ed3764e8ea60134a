/*
 * Drives small engine components and the bundle loader on simulated input, time, screen size and
 * files, then checks what a player or caller would notice. The tests attach a component to a node
 * or call it directly, let frames or seconds pass where the result needs an update, and read
 * labels, logs, static state or error codes.
 */
#include "engine/io/bundle_file.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/device/net_man.h"
#include "foundation/device/screen_size_manager.h"
#include "foundation/device/screen_time_out_module.h"
#include "foundation/input/pointer_down_handler.h"
#include "foundation/input/pointer_hover_handler.h"
#include "foundation/labels/zoom_text.h"
#include "foundation/utilities/files.h"
#include "harness/engine_test.h"

namespace {

using namespace Vostrel;

TEST_F(EngineTest, TapsAreCountedAndSwipesHaveADirection) {
    Node& pan = Show(R"(<Image name="pan" size="400 400" script="PointerDownHandler PointerHoverHandler"/>)");
    std::string notes;
    // Count 0 answers each tap, and a higher count answers only a finished series: two quick taps
    // give 0, 0, then 2, and the action for 1 stays silent. The stored action outlives the loop
    // variable, so it must capture taps by value.
    for (const int taps : {0, 1, 2}) {
        pan.GetComponent<PointerDownHandler>()->AddAction(taps, [&, taps] { notes += std::to_string(taps); });
    }
    Tap("pan");
    Tap("pan");
    RunFor(0.3f);
    EXPECT_EQ(notes, "002");

    Direction swiped = Direction::None;
    pan.GetComponent<PointerHoverHandler>()->OnSwipe = [&](Direction direction) { swiped = direction; };
    // The pointer moves 10 across and 100 in y, so the longer axis decides, and growing y means
    // up.
    Drag({960, 540}, {970, 640});
    EXPECT_EQ(swiped, Direction::Up);
    // A tie of 30 and 30 goes to the horizontal axis; below, 5 and 10 both stay under the minimum
    // of 20 and give no direction.
    EXPECT_EQ(Swipe::GetDirection({100, 100}, {130, 130}, 20), Direction::Right);
    EXPECT_EQ(Swipe::GetDirection({100, 100}, {105, 110}, 20), Direction::None);
}

TEST_F(EngineTest, AGoalCounterMovesOneWay) {
    ZoomText goal(Show(R"(<Text name="txtGoal"/>)").GetComponent<Text>());
    goal.Setup(0, 1, "", "/40");
    goal.Zoom(12);
    // Going back from 12 to 5 is refused with a log entry, and the label keeps 12.
    goal.Zoom(5);
    EXPECT_TRUE(WasLogged("param invalids"));
    EXPECT_EQ(TextOf("txtGoal"), "12/40");
    EXPECT_TRUE(goal.IsRunning());
    goal.OnLevelComplete();
    EXPECT_FALSE(goal.IsRunning());
}

TEST(NetManTest, WarnsWhileNothingAnswers) {
    const Ref<NetMan> probe = Node::Create("probe")->AddComponent<NetMan>();
    // Asking before the first probe has finished throws instead of guessing a state.
    EXPECT_THROW(NetMan::IsOnlinee(), Error);
    RunFor(1);
    EXPECT_TRUE(NetMan::IsOfflinee());
    EXPECT_EQ(TextOf("txtOffline"), "Internet Not Available!");
    probe->warningWhenOffline = false;
    RunFrames(1);
    EXPECT_FALSE(Shows("txtOffline"));
}

TEST(ScreenSizeManagerTest, ReportsTheRatioOnceToEachHandlerAndGoes) {
    Screen::SetSize(1080, 1920);
    const Ref<Node> manager = Node::Create("screen");
    manager->AddComponent<ScreenSizeManager>();
    std::vector<double> reports;
    const Callback<double> note = [&](double ratio) { reports.push_back(ratio); };
    ScreenSizeManager::OnChanged.Add(note);
    ScreenSizeManager::OnChanged.Add(note);
    RunFrames(2);
    // 1080 / 1920 is 0.5625, reported with two decimals. The handler was added twice yet hears it
    // once, after which the manager destroys its node and empties the static handler list.
    EXPECT_EQ(reports, std::vector<double>{0.56});
    EXPECT_FALSE(manager);
    EXPECT_TRUE(ScreenSizeManager::OnChanged.Empty());
}

TEST(ScreenTimeOutTest, LetsTheScreenSleepAfterTwoIdleMinutes) {
    Node::Create("module")->AddComponent<ScreenTimeOutModule>();
    RunFor(119);
    EXPECT_TRUE(Screen::KeepAwake());
    RunFor(2);
    EXPECT_FALSE(Screen::KeepAwake());
    TapAt({10, 10});
    RunFrames(2);
    EXPECT_TRUE(Screen::KeepAwake());
}

TEST(AssetBundleManagerTest, TellsFailuresApartAndSharesALoad) {
    using LoadError = AssetBundleManager::LoadError;
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    const std::string packed = BundleFile::Write({{AssetKind::Template, "Prefabs/Box", "<Node/>"}});
    Utilities::WriteAllBytes(bundles.GetDir(true) + "kitchen", packed);
    Utilities::WriteAllBytes(bundles.GetDir(true) + "broken", "rubbish");
    Resources::Add(AssetKind::Text, "builtin", packed);

    int received = 0;
    // Both requests are made before a frame runs, so they share one load. The bundle holds only
    // Box, yet the request for Other receives an object too.
    for (const char* name : {"Box", "Other"}) {
        bundles.LoadGameObjectAsync("kitchen", name, [&](Ref<Node> box) { received += box ? 1 : 0; });
    }
    RunFrames(2);
    EXPECT_EQ(received, 2);

    // Bundle names ignore case, and builtin has no file but is found among the resources. The
    // failures differ by stage: no bundle at all, one that can't be read, or a readable one
    // without the asset.
    const std::tuple<const char*, const char*, LoadError> cases[] = {
        {"KITCHEN", "Box", LoadError::None},          {"builtin", "Box", LoadError::None},
        {"kitchen", "Pan", LoadError::AssetNotFound}, {"broken", "Box", LoadError::LoadBundleFail},
        {"absent", "Box", LoadError::FileNotFound},
    };
    for (const auto& [path, name, expected] : cases) {
        LoadError error{};
        bundles.LoadAsset(path, name, error);
        EXPECT_EQ(error, expected) << path;
    }
}

}  // namespace
