#include "engine/io/files.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/compression.h"
#include "engine/io/settings.h"
#include "harness/engine_test.h"

namespace {

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const std::string file = Files::DataPath("a/b/file");
    Files::FailNthWrite(2);
    Files::Write(file, "old");
    EXPECT_THROW(Files::Write(file, "new"), IoError);
    EXPECT_THROW(Files::Write(Files::DataPath("a/b"), "a folder is in the way"), IoError);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Files::List(Files::DataPath("a"), Files::Depth::Recursive), std::vector{file});
}

// What can be made again is neither one of the game's writes, which a test may fail, nor an error when it cannot be
// kept.
TEST(Files, ACacheFileIsWrittenWholeOrNotAtAll) {
    const std::string file = Files::Join(Files::CacheFolder(), "programs/one");
    Files::FailNthWrite(1);
    EXPECT_TRUE(Files::WriteCache(file, "made"));
    EXPECT_TRUE(Files::WriteCache(file, "made again"));
    EXPECT_THROW(Files::Write(Files::DataPath("save"), "the game's own"), IoError) << "the cache took the failure";
    EXPECT_FALSE(Files::WriteCache(Files::Join(file, "below a file"), "nowhere"));
    EXPECT_EQ(Files::Read(file), "made again");
    EXPECT_EQ(Files::List(Files::Parent(file)), std::vector{file});
}

TEST(Files, DeletesTheTemporaryFilesOfWritesThatADeadProcessLeft) {
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const auto path = [](std::string_view name) { return Files::DataPath(name); };
    const std::string left = fmt::format("a/atlas.{}-3.tmp", dead);
    const std::vector<std::string> kept = {fmt::format("a/b/atlas.{}-1.tmp", ::getpid()), "a/notes.tmp", "a/x.1-y.tmp",
                                           fmt::format("a/atlas.{}-3.json", dead), "a/atlas.json"};
    for (const std::string& name : kept) Files::Append(path(name), "kept");
    Files::Append(path(left), "cut short");
    Files::Append(path(fmt::format("a/b/c/Customers.json.{}-12.tmp", dead)), "cut short");

    EXPECT_EQ(Files::DeleteLeftoverWrites(Files::DataFolder()), 2);
    EXPECT_FALSE(Files::Exists(path(left)));
    for (const std::string& name : kept) EXPECT_TRUE(Files::Exists(path(name))) << name;
    EXPECT_EQ(Files::DeleteLeftoverWrites(Files::DataPath("missing")), 0);
}

TEST(Files, KeepsOutsideNamesInsideTheFolder) {
    for (const char* path : {"a", "a/b.json", "./a", "a..b"}) EXPECT_TRUE(Files::IsSafeRelativePath(path)) << path;
    for (const char* path : {"", ".", "./", "..", "a/../../b", "/etc", "C:/a", "a\\b", "a\nb"}) {
        EXPECT_THROW(Files::DataPath(path), IoError) << path;
    }
}

TEST(Gzip, RefusesDamageAndBombs) {
    const std::string text(300'000, 'a');
    const std::string packed = Gzip::Compress(text);
    EXPECT_TRUE(Gzip::HasMagic(packed));
    EXPECT_EQ(Gzip::Decompress(packed, text.size()), text);
    EXPECT_THROW(Gzip::Decompress(packed, text.size() - 1), IoError);
    for (size_t size = 0; size < packed.size(); ++size) EXPECT_THROW(Gzip::Decompress(packed.substr(0, size)), IoError);
}

TEST(Zip, ExtractsAllOrNothing) {
    const std::string archive = Files::DataPath("archive.zip");
    const std::string folder = Files::DataPath("out");
    const std::string good = Zip::Write({{"a.txt", "first"}, {"in/b.txt", "other"}, {"empty", ""}});
    for (const std::string& bad : {Zip::Write({{"a.txt", "1"}, {"../escaped", "2"}}), good.substr(0, good.size() / 2),
                                   Zip::Write({{"a", "123456"}, {"b", "123456"}}), std::string()}) {
        Files::Write(archive, bad);
        EXPECT_THROW(Zip::Extract(archive, folder, 10), IoError);
        EXPECT_FALSE(Files::FolderExists(folder));
    }
    Files::Write(archive, good);
    EXPECT_EQ(Zip::Extract(archive, folder, 10).size(), 3u);
    EXPECT_EQ(Files::Read(folder + "/in/b.txt"), "other");
    EXPECT_TRUE(Zip::Read(Zip::Write({})).empty());
}

TEST(Settings, TheCommandLineOverridesTheDataFolderWhichOverridesTheDefaults) {
    Files::Write(Files::DataPath("settings.json"), R"({"build_code": 7, "server_url": "http://file"})");
    Settings::Set("server_url", "http://given/");
    Settings::LoadOverrides();
    EXPECT_EQ(Settings::GetInt("build_code"), 7);
    EXPECT_EQ(Settings::ServerUrl("path"), "http://given/path");
    EXPECT_THROW(Settings::Get("misspelt"), Error);

    Files::Write(Files::DataPath("settings.json"), "{");
    Settings::LoadOverrides();
    EXPECT_EQ(Settings::Get("product_name"), "Velmora");
}

}  // namespace
