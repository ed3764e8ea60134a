/*
 * Runs the start-up update pass and the restaurant downloads against staged manifests, and checks
 * which copy of a file the game then reads. Update publishes a manifest and runs
 * GameUpdateProcessor to its end; the tests then compare table contents, device versions and
 * analytics events. A downloaded table is used only while it can be read, and otherwise the
 * shipped one serves. Restaurants outside the start-up pass go through their own processor or
 * through the navigation queue.
 */
#include "app/boot/game_update_processor.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/files/service_container.h"
#include "content/update/update_version_controller.h"
#include "data/config/game_config_manager.h"
#include "delivery_fixture.h"
#include "engine/io/compression.h"
#include "engine/net/network.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"

using namespace RemoteFileSystem;
using devserver::Fault;

namespace {

constexpr const char* kTable = "table_update_version.json";

class UpdatePassTest : public DeliveryTest {
protected:
    // Downloaded tables are enciphered JSON, so staged content has to be enciphered in the same
    // way to be readable.
    static std::string Table(const std::string& content) {
        return DataCipher::EncryptText(Json({{"content", content}}).Write());
    }
    static std::string TableContent() { return FileService::LoadJsonFile<UpdateVersionConfigure>(kTable)->content; }

    // Returns when the pass has ended, whether or not its files arrived, since the final callback
    // passes true in either case. Tests must check the outcome themselves.
    void Update(const RemoteFileMetas& manifest, int version) {
        Publish(WriteJson(manifest), version);
        Await([&](Callback<bool> done) {
            const auto onText = [&](const std::string& text) { texts.push_back(text); };
            Make<GameUpdateProcessor>(onText, nullptr, [done] { done(true); })->Start();
        });
    }

    // The base fixture's constructor has run by the time this is initialised, so the managers are
    // started before the container is asked for its service.
    NavigationDownloadService& queue = *Cores::ServiceContainer::Instance()->NavigationDownloadService();
    std::vector<std::string> texts;
};

TEST_F(UpdatePassTest, ANewerTableIsDownloadedPastADeadMirrorAndUsed) {
    const auto table = Offer(kTable, Table("new"));
    // Placed in front, so the dead address is tried first and the working one second. That gives
    // two start events but one retry and one completion.
    table->DownloadUrls.insert(table->DownloadUrls.begin(), "http://127.0.0.1:1/dead");
    Update({.Loadings = {table}}, kNewer);

    EXPECT_EQ(TableContent(), "new");
    EXPECT_EQ(files.GetVersionInDevice(kTable), kNewer);
    EXPECT_NE(FileService::LoadJsonFileInBuild<UpdateVersionConfigure>(kTable)->content, "new");
    EXPECT_TRUE(AnyOf(texts, [](const std::string& text) { return text.ends_with(" (1/1)"); }));
    EXPECT_EQ(analytics.Count("DownloadFile_Start"), 2);
    for (const char* event : {"DownloadFile_Retry", "DownloadFile_Complete", "DownloadSpecialEvent_End_True",
                              "Load_Config_End", "GameUpdateProcessor_Less_2"}) {
        EXPECT_EQ(analytics.Count(event), 1) << event;
    }
}

TEST_F(UpdatePassTest, EveryFailureLeavesTheLastGoodCopy) {
    const std::string shipped = TableContent();
    // Installs the copy that has to survive, at version 230001; each failure below offers a higher
    // version.
    Update({.Loadings = {Offer(kTable, Table("good"))}}, kNewer);
    // Shortens the wait so that the stalled transfer gives up quickly.
    Network::SetPatience(0.2);

    const std::string address = std::string("/files/") + kTable;
    // Swaps the record for one of an archive but keeps its version, and puts the table's Id back,
    // so the attempt still counts as an update of the table.
    const auto offerZip = [&](Meta& meta, const std::string& bytes) {
        meta = *Offer("table.zip", bytes, meta.Version);
        meta.Id = kTable;
    };
    // The map runs its cases in the order of their names, not in the order written here, so no
    // case may depend on the one before.
    const std::map<std::string, Callback<Meta&>> failures = {
        {"dead mirror", [](Meta& meta) { meta.DownloadUrls = {"http://127.0.0.1:1/dead"}; }},
        {"wrong digest", [&](Meta&) { server.Inject(address, Fault::Corrupt); }},
        {"cut transfer", [&](Meta&) { server.Inject(address, Fault::Cut); }},
        {"stalled transfer", [&](Meta&) { server.Inject(address, Fault::Stall); }},
        {"bad zip", [&](Meta& meta) { offerZip(meta, "not an archive"); }},
        {"escaping entry",
         [&](Meta& meta) { offerZip(meta, Zip::Write({{kTable, Table("bad")}, {"../../escaped", "x"}})); }},
        {"escaping folder", [](Meta& meta) { meta.SavePath = "../escaped"; }},
        {"escaping name", [](Meta& meta) { meta.FileName = "../../escaped"; }},
        {"failing write", [](Meta&) { Files::Write(Files::DataPath("files/temp"), "in the way"); }},
    };
    int version = kNewer;
    for (const auto& [name, spoil] : failures) {
        SCOPED_TRACE(name);
        // Faults and temporary files of the previous case would otherwise make this one fail for
        // the wrong reason.
        server.ClearFaults();
        Files::DeleteFolder(Files::DataPath("files/temp"));
        // The version rises with each case, from 230002 on, so that the new manifest is fetched
        // and the table counts as outdated.
        const auto table = Offer(kTable, Table("bad"), ++version);
        spoil(*table);
        Update({.Loadings = {table}}, version);

        // Where the new manifest places the file elsewhere, the copy there is missing, and the shipped one is read.
        const bool isMoved = table->SavePath != "files" || table->FileName != kTable;
        EXPECT_EQ(TableContent(), isMoved ? shipped : "good");
        // The device version moves only with a successful install, so it stays at 230001 through
        // all the failures.
        EXPECT_EQ(files.GetVersionInDevice(kTable), kNewer);
    }
    const std::string outside = Files::Parent(TestFolder()) + "/escaped";
    EXPECT_FALSE(Files::Exists(outside) || Files::FolderExists(outside));
}

TEST_F(UpdatePassTest, ADownloadedManifestThatDoesNotParseKeepsItsVersionAndTheShippedOneServes) {
    FetchManifest();
    const std::string shipped = WriteJson(files.GetRestaurantMetas());
    const auto table = Offer(kTable, Table("good"));
    int version = kNewer;
    // The second text is valid JSON but holds none of the manifest's lists, and it must be refused
    // like the first.
    for (const char* broken : {"<html>", R"({"error": "busy"})"}) {
        SCOPED_TRACE(broken);
        // Each round uses two versions: 230002 for the good manifest and 230003 for the broken
        // one, then 230004 and 230005.
        ++version;
        Update({.Loadings = {table}, .Restaurants = {{1, version, {}}}}, version);
        // Proves that the good manifest was in use, so that the return to the shipped one below
        // means something.
        ASSERT_NE(WriteJson(files.GetRestaurantMetas()), shipped);

        Publish(broken, ++version);
        // The version is recorded although the content is useless, which is why the next fetch
        // with the same pointer leaves the file alone.
        EXPECT_EQ(files.GetVersionFileDownloaded("remote_metas.txt"), version);
        EXPECT_EQ(WriteJson(files.GetRestaurantMetas()), shipped);
        // The same pointer is not fetched again, even once the file behind it is mended.
        Serve("remote_metas.txt", WriteJson(RemoteFileMetas{.Loadings = {table}, .Restaurants = {{1, version, {}}}}));
        FetchManifest();
        EXPECT_EQ(WriteJson(files.GetRestaurantMetas()), shipped);
    }
}

TEST_F(UpdatePassTest, ADamagedDownloadFallsBackToTheShippedTable) {
    const std::string shipped = TableContent();
    // Offer takes the digest from these very bytes, so the download passes its check and the fault
    // shows only when the table is read.
    Update({.Loadings = {Offer(kTable, "not enciphered")}}, kNewer);
    GameConfigManager::MarkDirty = false;
    EXPECT_EQ(TableContent(), shipped);
    // Falling back raises this flag, which was cleared just before so that the read is what sets
    // it.
    EXPECT_TRUE(GameConfigManager::MarkDirty);
    EXPECT_EQ(FileService::LoadJsonFile<Json>("table_nowhere.json"), nullptr);
}

TEST_F(UpdatePassTest, OnlyThePlayedRestaurantUpdatesItsArtAtStart) {
    const auto restaurant = [&](int id) {
        const auto art = std::make_shared<RestaurantRemoteFileMeta>();
        // Assigns only the base part, so the restaurant record gets the name, address and digest
        // that Offer prepared and keeps its own fields.
        static_cast<Meta&>(*art) = *Offer(Format("art{}", id), "art");
        art->IsAssets = true;
        return RemoteRestaurantMeta{id, kNewer, {art}};
    };
    Prefs::SetInt("latest_played_restaurant", 4);
    Update({.Restaurants = {restaurant(1), restaurant(4), restaurant(5)}}, kNewer);

    EXPECT_TRUE(files.IsRestaurantNeedUpdate(1));
    EXPECT_EQ(files.GetRestaurantVersionInDevice(4), kNewer);
    // Not ready and needing an update are different states: restaurant 5 is not ready to play, yet
    // it is not reported as needing an update.
    EXPECT_FALSE(files.IsRestaurantReadyToPlay(5));
    EXPECT_FALSE(files.IsRestaurantNeedUpdate(5));
}

TEST_F(UpdatePassTest, ARestaurantWithNoOutdatedFileSucceedsAndKeepsItsVersion) {
    // The manifest gives restaurant 1 a newer version but no files, so there is nothing to
    // download and nothing that would raise its device version.
    Publish(WriteJson(RemoteFileMetas{.Restaurants = {{1, kNewer, {}}}}), kNewer);
    ASSERT_TRUE(files.IsRestaurantNeedUpdate(1));
    const int before = files.GetRestaurantVersionInDevice(1);
    EXPECT_TRUE(Await([&](Callback<bool> done) {
        const auto onText = [&](const std::string& text) { texts.push_back(text); };
        Make<UpdateFilesRestaurantProcessor>(UpdateCallbacks{onText, nullptr, done, nullptr}, 1, kNewer,
                                             UpdateFilesProcessor::TypeProgress::TotalFile)
            ->Run();
    }));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), I18nExtension::GetTextI18n("game_update_step_2"));
    EXPECT_EQ(files.GetRestaurantVersionInDevice(1), before);
    EXPECT_TRUE(files.IsRestaurantNeedUpdate(1));
}

TEST_F(UpdatePassTest, QueuedRestaurantsDownloadInTurnAndCanThenBeOpened) {
    FetchManifest();
    server.Inject("/files/packs/Restaurant_5", Fault::Fail);
    std::vector<std::string> story;
    const auto add = [&](int id) {
        return queue.AddRestaurantToQueue(
            id, [&, id] { story.push_back(Format("start {}", id)); }, {},
            [&, id](bool ok) { story.push_back(Format("{} {}", ok ? "done" : "failed", id)); });
    };
    // The chain adds them from left to right, and this order, not the order of the ids, is the
    // order of the downloads.
    EXPECT_TRUE(add(5) && add(6) && add(1));
    // A restaurant that is already in the queue is refused, so its callbacks are not registered
    // twice.
    EXPECT_FALSE(add(5) || add(6));
    // Restaurant 6 is still waiting its turn and has no progress yet, which is given as -1.
    EXPECT_EQ(queue.GetCurrentProgressCached(6), -1);
    // Three restaurants give a start and an end each. The failure of 5 must not stop the queue, or
    // the count would stay at two.
    ASSERT_TRUE(RunUntil([&] { return story.size() == 6; }));

    EXPECT_EQ(Strings::Join(story, ", "), "start 5, failed 5, start 6, done 6, start 1, done 1");
    EXPECT_FALSE(files.IsRestaurantReadyToPlay(5));
    EXPECT_TRUE(files.IsRestaurantReadyToPlay(6));
    const auto loadSounds = [](int id) {
        return Await([id](Callback<bool> done) {
            AssetBundleLoader::Instance()->LoadAudioBundleGamePlay(id, [done] { done(true); }, [done] { done(false); });
        });
    };
    EXPECT_FALSE(loadSounds(5));
    EXPECT_TRUE(loadSounds(6));
    EXPECT_FALSE(AudioManager::Instance()->list_clip_game_play.empty());
}

}  // namespace
