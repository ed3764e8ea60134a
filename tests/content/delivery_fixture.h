/*
 * Stages downloads for tests: bytes are written below the server's folder, described by records,
 * and announced by a manifest that the remote configuration points to. Serve places the bytes,
 * Offer adds a matching record, and Publish writes the manifest with its pointer before fetching
 * both in turn. The fetches report through callbacks, so they go through Await, which runs frames
 * until an answer comes.
 */
#pragma once

#include "app/start_game.h"
#include "content/files/file_service.h"
#include "data/remote/firebase_controller.h"
#include "devserver/server.h"
#include "drive/sample.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "harness/engine_test.h"
#include "harness/fake_services.h"

// The real managers, online against a development server on which a test stages its own files.
class DeliveryTest : public EngineTest {
protected:
    using Meta = RemoteFileSystem::RemoteFileMeta;
    static constexpr int kShipped = 230000;
    static constexpr int kNewer = kShipped + 1;

    DeliveryTest() {
        // Members are built before this body runs, so the server already has an address to give to
        // the managers.
        StartManagers({.dataDir = TestFolder(), .serverUrl = server.Url()});
        drive::SkipBoot();
        FirebaseController::Instance()->firebaseInitialized = true;
    }

    // The digest is upper-case hex, and the case matters to the download check.
    static std::string Digest(std::string_view bytes) { return Strings::ToUpper(Strings::ToHex(Crypto::Md5(bytes))); }

    void Serve(const std::string& name, std::string_view bytes) {
        Files::Write(serverFolder.Path() + "/remote/" + name, bytes);
    }

    // Serves the bytes, and gives their record.
    std::shared_ptr<Meta> Offer(const std::string& id, std::string_view bytes, int version = kNewer) {
        Serve(id, bytes);
        const auto meta = std::make_shared<Meta>();
        meta->Id = meta->FileName = id;
        meta->Version = version;
        meta->DownloadUrls = {"/files/" + id};
        meta->SavePath = "files";
        meta->IsZip = id.ends_with(".zip");
        meta->Hash = Digest(bytes);
        return meta;
    }

    // Announces a manifest in the remote configuration, and lets the game fetch both.
    void Publish(std::string_view manifest, int version) {
        Serve("remote_metas.txt", manifest);
        // The pointer goes into the configuration as a JSON string, not as a nested object, so it
        // is written out once by itself and once more inside the outer JSON.
        const Json pointer = {{"version", version}, {"url", "/files/remote_metas.txt"}};
        Serve("remote_config.json", Json({{"REMOTE_ROOT_FILE_METAS_ANDROID", pointer.Write()}}).Write());
        ASSERT_TRUE(Await([](Callback<bool> done) { platform::RemoteConfig::Get().Fetch(done); }));
        platform::RemoteConfig::Get().Activate();
        FetchManifest();
    }

    void FetchManifest() {
        ASSERT_TRUE(Await([&](Callback<bool> done) { files.FetchRemoteFileMetas(done); }));
    }

    // Runs frames until the work reports, and gives what it reported.
    static bool Await(const Callback<Callback<bool>>& start) {
        // The result is shared with the callback, so a report that comes after the wait has given
        // up still writes to live memory.
        const auto result = std::make_shared<std::optional<bool>>();
        start([result](bool value) { *result = value; });
        EXPECT_TRUE(RunUntil([&] { return result->has_value(); }, 120)) << "it never reported";
        return result->value_or(false);
    }

    // Must stay declared before the server, whose initializer reads this path; the folder is then
    // also destroyed after the server.
    TemporaryFolder serverFolder;
    devserver::Server server{{.dataFolder = serverFolder.Path()}};
    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    FileService& files = *FileService::Instance();
};
