/*
 * Drives the bundle loader and the tables around it: the catalogue of models, the restaurants'
 * bundle list, the atlases, windows and sounds. Most requests pass a callback and the tests record
 * which callbacks run, in what order and with what. Some answers arrive during the call and others
 * after frames have run, so a test that waits does so on purpose. Several checks concern what
 * stays cached afterwards, and what is dropped.
 */
#include "content/bundles/asset_bundle_game_play.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_support.h"
#include "content/bundles/resource_manager.h"
#include "content/bundles/table_bundle_game_play.h"
#include "content/files/file_service.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/game_test.h"
#include "ui/audio/audio_manager.h"

namespace {

class BundlesTest : public GameTest {
protected:
    // Shared by the tests below, which reach the loader through this one reference.
    const Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
};

// Without a restaurant id the file id is the last segment of the path. With one it is the last
// two, so "x/Restaurant_3/map3" gives "Restaurant_3/map3", and a path of one segment is too short
// to supply both.
TEST(AssetModel, TheFileIdIsTheEndOfTheDownloadPath) {
    EXPECT_EQ((AssetModel{.download_path = "a/b/common_ui"}.GetFileId()), "common_ui");
    EXPECT_EQ((AssetModel{.download_path = "x/Restaurant_3/map3", .id_res = 3}.GetFileId()), "Restaurant_3/map3");
    EXPECT_EQ((AssetModel{.download_path = "map3", .id_res = 3}.GetFileId()), "");
}

// Each load of the restaurants' bundle list replaces the last one, and opens the first restaurant if it was shut.
TEST_F(BundlesTest, TheGameplayListReplacesTheLastAndOpensTheFirstRestaurant) {
    DataRestaurant& first = *DataManager::GetDataRestaurantManagerForRest(1);
    // State 0 becomes 1 from either source of the list, while state 2 is left as it is.
    for (const auto& [stateBefore, stateAfter, inBuild] : {std::tuple{0, 1, false}, {2, 2, false}, {0, 1, true}}) {
        first.SetUnlockState(stateBefore);
        AssetBundleGamePlay::ListBundleGamePlay = {};
        // A planted entry shows whether loading clears the old list or merely adds to it.
        AssetBundleGamePlay::ListBundleGamePlay["stale"] = FileConfigure{.name_file = "stale.zip"};
        inBuild ? TableBundleGamePlay::LoadInBuildCfg() : TableBundleGamePlay::LoadCfg();
        EXPECT_EQ(first.UnlockState(), stateAfter) << stateBefore;
        EXPECT_FALSE(AssetBundleGamePlay::ListBundleGamePlay.Find("stale"));
        EXPECT_TRUE(AssetBundleGamePlay::ListBundleGamePlay.Find("BundleRes4"));
    }
}

TEST_F(BundlesTest, TheCommonSetBringsTheAtlasAndTheSounds) {
    EXPECT_TRUE(loader->LoadAtlasBundleRunTime("commonAtlas"));
    EXPECT_TRUE(AudioManager::Instance()->list_clip_basic.contains("Sound_Click_Button"));

    std::vector<std::string> names;
    const auto note = [&](Sprite sprite) { names.push_back(sprite.Name()); };
    ResourceManager::LoadIconCoin(4, note);
    ResourceManager::LoadIconCoin(99, note);
    ResourceManager::LoadSpriteFromCommonAtlas("nothing", note);
    // Three requests leave two names, so one of the last two gets no answer.
    EXPECT_EQ(names, (std::vector<std::string>{"coin4", ""}));
}

TEST_F(BundlesTest, ANormalWindowIsNotKept) {
    const std::string path = "Prefabs/UI/Map/UIRestDownloading";
    int answers = 0;
    // A null window would add 100, so a total of 2 means two real windows. No frame runs in
    // between: both answers come during the calls.
    const auto count = [&](Ref<Node> window) { answers += window ? 1 : 100; };
    loader->LoadUIBundle(path, count);
    loader->LoadUIBundle(path, count);
    EXPECT_EQ(answers, 2);
    // The runtime lookup finds nothing, because neither load left the window in the cache.
    EXPECT_FALSE(loader->LoadUIBundleRuntime(path));
}

// A window, an atlas or a map's background that the catalogue lacks gets no answer at all, and nothing is stored.
TEST_F(BundlesTest, NothingAnswersWhatTheCatalogueLacks) {
    std::string answers;
    loader->LoadUIBundle("Prefabs/UI/Map/Nothing", [&](Ref<Node>) { answers += "window "; });
    loader->LoadAtlasBundle("nothing", "BundleUI", [&](Atlas) { answers += "atlas "; });
    loader->LoadBundleBgMap(999, false, [&](Ref<Node>) { answers += "map "; });
    loader->LoadBundleBgMap(999, true, [&](Ref<Node>) { answers += "map "; });
    RunFrames();
    EXPECT_EQ(answers, "");
    // A failed request must not leave an empty entry, which a later lookup could take for a loaded
    // atlas.
    EXPECT_FALSE(loader->LoadAtlasBundleRunTime("nothing") || AssetBundleSupport::ListBundleAtlas.contains("nothing"));
    // Nor may it leave a loading mark, since no answer will come to clear it.
    EXPECT_FALSE(AssetBundleSupport::CheckHasMapLoading() ||
                 AssetBundleSupport::CheckBundleIsReading("Prefabs/UI/Map/Nothing"));

    // What is listed still loads.
    loader->LoadAtlasBundle("commonAtlas", "BundleUI", [&](Atlas atlas) { answers = atlas ? "atlas" : "none"; });
    EXPECT_EQ(answers, "atlas");
}

TEST_F(BundlesTest, OpensOfOnePathShareALoadThatSurvivesARelease) {
    const std::string path = FileService::Instance()->GetFilePath("art_common");
    std::string order;
    // Both requests are made before any frame runs, so the second joins a load already under way.
    loader->LoadAssetBundleAsync(path, [&](Bundle bundle) { order += bundle ? "first" : "lost"; });
    loader->LoadAssetBundleAsync(path, [&](Bundle) {
        order += "second ";
        // The release happens while the first caller is still waiting. That caller must yet
        // receive a live bundle; "lost" in the string would mean it was closed too early.
        loader->ReleaseCachedBundle();
    });
    RunFor(0.2f);
    // Waiting callers are answered last come, first served.
    EXPECT_EQ(order, "second first");
}

// A restaurant's sounds load once; asking for another restaurant empties the table first, also when that load fails,
// and a load that another restaurant's overtakes leaves its clips out.
TEST_F(BundlesTest, TheGameplaySoundsAreOneRestaurantsAtATime) {
    AudioManager& audio = *AudioManager::Instance();
    std::vector<std::string> answers;
    const auto load = [&](int id) {
        // Each answer is recorded with its restaurant id, so late and overtaken loads can be told
        // apart.
        loader->LoadAudioBundleGamePlay(
            id, [&, id] { answers.push_back(Format("{} loaded", id)); },
            [&, id] { answers.push_back(Format("{} failed", id)); });
    };
    load(1);
    // The first load needs frames to finish, unlike the repeat below, which is checked without
    // running one.
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    ASSERT_FALSE(audio.list_clip_game_play.empty());
    load(1);
    EXPECT_EQ(answers.size(), 2u) << "held clips answer at once";

    load(999);
    EXPECT_TRUE(audio.list_clip_game_play.empty());
    // The id changes to the restaurant asked for even though it has no sounds to load.
    EXPECT_EQ(audio.Cache_RestID, 999);

    load(1);
    // Overtakes restaurant 1 while its load is still running.
    load(999);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 5; }));
    // The overtaken load still reports success, as the fifth answer after the second failure for
    // 999. A caller therefore can't take "loaded" to mean that its clips are in the table.
    EXPECT_EQ(Strings::Join(answers, ", "), "1 loaded, 1 loaded, 999 failed, 999 failed, 1 loaded");
    EXPECT_TRUE(audio.list_clip_game_play.empty()) << "restaurant 1's clips came too late";
}

TEST_F(BundlesTest, ARawBundleIsOpenForOneFrame) {
    Bundle held;
    loader->LoadCustomBundle("commonAtlas", [&](Bundle bundle) { held = bundle; });
    // Taken out at once, since the bundle is closed by the next frame.
    const Atlas atlas = LoadAsset<Atlas>(held, "common");
    RunFrames();
    EXPECT_FALSE(held);
    // An asset already loaded from the bundle outlives it, so its sprites can still be found.
    EXPECT_TRUE(atlas.GetSprite("coin1"));
}

// A raw bundle whose key the catalogue lacks gets no answer at all, as the other unlisted bundles do: a caller that
// must go on without it does not wait for the loader.
TEST_F(BundlesTest, ARawBundleMissingFromTheCatalogueGetsNoAnswer) {
    // Removing the entry makes the key unlisted for both loaders below.
    std::erase_if(AssetBundleSupport::ListAtlasModel,
                  [](const AssetModel& entry) { return entry.key_bundle == "eventcl"; });
    using Loader = void (AssetBundleLoader::*)(const std::string&, Callback<Bundle>, Action);
    // The two loaders share one signature, so the same check runs on each through a member
    // pointer.
    for (const Loader load : {&AssetBundleLoader::LoadCustomBundle, &AssetBundleLoader::LoadBundleEventCL}) {
        std::string answers;
        ((*loader).*load)("eventcl", [&](Bundle) { answers += "loaded "; }, [&] { answers += "failed "; });
        // Neither callback has run, not even the one for failure.
        EXPECT_EQ(answers, "");
    }
}

}  // namespace
