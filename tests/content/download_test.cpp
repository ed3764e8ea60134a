/*
 * Checks how single files and groups are downloaded, verified, unpacked and recorded, both for
 * manifest records and for the older FileConfigure entries. A test stages bytes, may inject a
 * fault at their address, runs FileDownloadHelper until it reports, and then looks at the data
 * folder and the recorded versions. The report covers the whole list, so a required file can be
 * installed while the download still reports false. Path validation, the legacy filter and the
 * picture cache are called directly.
 */
#include "app/boot/game_start_point.h"
#include "content/download/download_define.h"
#include "content/download/download_utils.h"
#include "content/download/file_download_helper.h"
#include "content/files/remote_file_meta_validator.h"
#include "content/files/scene_download_data.h"
#include "delivery_fixture.h"
#include "engine/io/compression.h"

using namespace RemoteFileSystem;
using devserver::Fault;

namespace {

class DownloadTest : public DeliveryTest {
protected:
    // Leaves the middle callbacks empty; onRequiredFailed receives an action that starts the retry
    // when called.
    static bool Download(const RemoteFileList& list, Callback<Action> onRequiredFailed = {}) {
        return Await([&](Callback<bool> done) {
            FileDownloadHelper::StartDownloadListFile(list, done, {}, {}, onRequiredFailed);
        });
    }
    static bool IsInstalled(const std::string& name) { return Files::Exists(Files::DataPath("files/" + name)); }

    // Reuses Offer for serving and hashing, then copies the record into the legacy form. The
    // version is one above the 203000000 that the filter test treats as built in, so the entry
    // counts as newer.
    FileConfigure OfferLegacy(const std::string& name, std::string_view bytes) {
        const auto meta = Offer(name, bytes);
        return {.name_file = name,
                .path_download = meta->DownloadUrls[0],
                .version = 203000001,
                .save_path = "files",
                .is_zip = meta->IsZip,
                .hash = meta->Hash};
    }
};

TEST_F(DownloadTest, AWrongDigestIsNotTriedOnAnotherMirror) {
    const auto file = Offer("a", "bytes");
    // Both mirrors serve the same bytes, so a second attempt would show up as a second start
    // event.
    file->DownloadUrls.push_back(file->DownloadUrls[0]);
    // Only the letter case of the digest changes, which is enough for the comparison to fail
    // although the bytes arrive intact.
    file->Hash = Strings::ToLower(file->Hash);
    EXPECT_FALSE(Download({file}));
    EXPECT_EQ(analytics.Count("DownloadFile_Start"), 1);
    EXPECT_FALSE(IsInstalled("a") || IsInstalled("temp/a"));
}

TEST_F(DownloadTest, AFailedGroupUnpacksNothingButKeepsItsPlainFiles) {
    const RemoteFileList group = {Offer("a.zip", Zip::Write({{"inner", "x"}})), Offer("b", "b"), Offer("c", "c")};
    for (const auto& file : group) file->GroupId = 1;
    // With c failing, the group as a whole fails: the archive that did arrive is neither unpacked,
    // nor kept in temp, nor recorded, while the plain file b stays.
    server.Inject("/files/c", Fault::Fail);

    EXPECT_FALSE(Download(group));
    EXPECT_FALSE(IsInstalled("inner") || IsInstalled("temp/a.zip") || files.IsFileDownloaded("a.zip"));
    EXPECT_TRUE(IsInstalled("b") && files.IsFileDownloaded("b"));
}

TEST_F(DownloadTest, ARequiredFileOfAFailedGroupComesOnRetry) {
    const RemoteFileList group = {Offer("optional", "x"), Offer("needed.zip", Zip::Write({{"inner", "x"}}))};
    for (const auto& file : group) file->GroupId = 1;
    // A version above zero marks the archive as required, so its absence calls onRequiredFailed;
    // the other file stays optional.
    group[1]->RequireVersion = 1;
    server.Inject("/files/optional", Fault::Fail);

    int retries = 0;
    EXPECT_FALSE(Download(group, [&](Action retry) {
        // The limit keeps a repeated failure from looping without end. One call is expected: the
        // first failure makes retries 1 and retries, and that attempt brings the archive.
        if (++retries < 3) retry();
    }));
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(IsInstalled("inner") && files.IsFileDownloaded("needed.zip"));
}

TEST_F(DownloadTest, TheOldEconomysVariantIsInstalledWithItsFile) {
    // Naming prices here means that the file also needs its old_ variant, so a record without an
    // address for the variant fails.
    Resources::Add(AssetKind::Text, "old_eco_defines", R"(["prices"])");
    files.LoadOldEcoDefines();
    const auto prices = Offer("prices", "new prices");
    EXPECT_FALSE(Download({prices})) << "there is no address for the variant";

    // This record only lends its address and digest; the variant is downloaded through the record
    // of prices and saved with the prefix old_.
    const auto variant = Offer("old_prices", "old prices");
    prices->OldEcoDownloadUrls = variant->DownloadUrls;
    prices->OldEcoHash = variant->Hash;
    EXPECT_TRUE(Download({prices}));
    EXPECT_EQ(Files::Read(Files::DataPath("files/old_prices")), "old prices");
    EXPECT_EQ(Files::Read(Files::DataPath("files/prices")), "new prices");
}

TEST_F(DownloadTest, NoSwitchLetsAPathLeaveTheDataFolder) {
    const auto startPoint = Make<GameStartPoint>();
    startPoint->Config.IgnoreValidate = true;
    GameStartPoint::SetInstance(startPoint);
    // An empty record passes only as proof that the switch is on; the paths below must be refused
    // in spite of it.
    EXPECT_TRUE(RemoteFileMetaValidator::Validate(std::make_shared<Meta>()));

    // Covers a parent folder, an absolute folder, a name that climbs out of its folder, and an
    // absolute name with no folder.
    for (const auto& [folder, name] : {std::pair("..", "a"), {"/tmp", "a"}, {"files", "../../a"}, {"", "/tmp/a"}}) {
        const auto meta = std::make_shared<Meta>();
        meta->SavePath = folder;
        meta->FileName = name;
        EXPECT_FALSE(RemoteFileMetaValidator::Validate(meta)) << folder << " " << name;
        EXPECT_FALSE(FileConfigureValidator::ValidateFileConfigure({.name_file = name, .save_path = folder}));
    }
}

TEST_F(DownloadTest, ARequiredLegacyFileWaitsForTheRetryPanel) {
    Scenes::Load("DownloadData");
    RunFrames();
    FileConfigure archive = OfferLegacy("a.zip", Zip::Write({{"inner", "x"}}));
    archive.group_id = 1;
    archive.require_version = archive.version;
    // The fault is limited to one request, so the retry after the tap succeeds.
    server.Inject("/files/a.zip", Fault::Fail, 1);

    EXPECT_TRUE(Await([&](Callback<bool> done) {
        FileDownloadHelper::StartDownloadListFile(FileConfigures{{"key", archive}}, done);
        // An assertion in this lambda leaves only the lambda, and Await goes on waiting for the
        // report.
        ASSERT_TRUE(RunUntil([] { return Shows("btnRetry"); }));
        RunFor(1);
        Tap("btnRetry");
    }));
    EXPECT_TRUE(IsInstalled("inner"));
    EXPECT_FALSE(IsInstalled("a.zip"));
    // Legacy versions are recorded under the key of the list, not under the file name.
    EXPECT_EQ(DownloadDefine::GetFileVersionInDevice("key"), archive.version);
}

TEST_F(DownloadTest, ARequiredLegacyFileOfAFailedGroupComesOnRetry) {
    Scenes::Load("DownloadData");
    RunFrames();
    FileConfigure optional = OfferLegacy("a", "x");
    FileConfigure archive = OfferLegacy("b.zip", Zip::Write({{"inner", "x"}}));
    optional.group_id = archive.group_id = 1;
    archive.require_version = archive.version;
    // This fault has no limit, so the optional file also fails after the tap and the final report
    // stays false, even though the required archive is installed.
    server.Inject("/files/a", Fault::Fail);

    EXPECT_FALSE(Await([&](Callback<bool> done) {
        FileDownloadHelper::StartDownloadListFile(FileConfigures{{"a", optional}, {"b", archive}}, done);
        ASSERT_TRUE(RunUntil([] { return Shows("btnRetry"); }));
        RunFor(1);
        Tap("btnRetry");
    })) << "the optional file did not come";
    EXPECT_TRUE(IsInstalled("inner"));
    EXPECT_EQ(DownloadDefine::GetFileVersionInDevice("b"), archive.version);
}

TEST_F(DownloadTest, TheLegacyFilterTakesWhatIsNewerAndReached) {
    FileConfigures list;
    for (const char* key : {"wanted", "built in", "later"}) list[key] = OfferLegacy("a", "x");
    // One entry is too old and the other asks for res 5, so of the three only wanted is left.
    list["built in"].version = 203000000;
    list["later"].res = 5;

    const auto wanted = DownloadDefine::FileConfiguresFilter(list);
    ASSERT_EQ(wanted->size(), 1u);
    EXPECT_TRUE(wanted->contains("wanted"));
    // A missing hash makes the filter return null for the whole list, even when it sits in an
    // entry that was being left out anyway.
    list["later"].hash.clear();
    EXPECT_FALSE(DownloadDefine::FileConfiguresFilter(list));
}

TEST_F(DownloadTest, OnlyWhatDecodesIsCachedAsAPicture) {
    const DownloadUtils pictures(Stage().GetComponent<Canvas>());
    int delivered = 0;
    const auto load = [&] {
        // A picture adds one and an empty sprite takes one away, so zero after the first load
        // means that the callback was not called at all.
        pictures.LoadCacheSprite("/files/p", [&](Sprite sprite) { delivered += sprite ? 1 : -1; });
    };

    Serve("p", "<html>");
    load();
    RunFor(1);
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(Files::List(pictures.CACHE_FILE_SAVE_PATH).empty());

    Serve("p", Strings::FromBase64(
                   "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="));
    load();
    RunFor(1);
    load();
    EXPECT_EQ(delivered, 2) << "the second load answers at once, from the disk";
}

}  // namespace
