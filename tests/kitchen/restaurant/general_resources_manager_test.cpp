/*
 * Makes the load of the shared templates fail for want of its bundle, then writes the bundle and
 * loads again through the same manager instance, which keeps whatever state the failed attempt
 * left behind.
 */
#include "kitchen/restaurant/general_resources_manager.h"

#include "developer/debug/debug_go.h"
#include "engine/io/files.h"
#include "harness/game_test.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace {

using namespace Gameplay;

class GeneralResourcesTest : public GameTest {};

// The debug mode reads the shared templates from a bundle in the data folder, which a test can take away.
TEST_F(GeneralResourcesTest, ALoadThatFailedIsTriedAgainRatherThanReportedAsDone) {
    // The component puts the game in debug mode for as long as the node lives, so the node is
    // destroyed only after both loads.
    const Ref<Node> debug = Node::Create("Debug");
    debug->AddComponent<DebugGo>();
    LoadRestaurantManager::Instance()->_LoadResourceFromLocal_General = true;
    const std::string bundle =
        ZanforUtilities::GetGeneralBundleFolderPathWS() + ZanforUtilities::GENERAL_BUNLE_FILENAME;
    GeneralResourcesManager& resources = *GeneralResourcesManager::Instance();

    int reports = 0;
    EXPECT_THROW(resources.Load([&](bool) { ++reports; }), Error);
    // A failed load throws instead of calling back, not even with false.
    EXPECT_EQ(reports, 0);

    // Only the file on disk changes between the two calls.
    Files::Write(bundle, *Files::TryRead(Resources::FilePath("bundles/gameplaygeneral")));
    bool loaded = false;
    resources.Load([&](bool done) { loaded = done; });
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(resources.timerBundleGo) << "a load that failed once must not count as done";
    DestroyNow(debug);
}

}  // namespace
