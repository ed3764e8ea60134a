#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"
#include "harness/engine_test.h"

namespace {

class PrefsTest : public ::testing::Test, public Object {
protected:
    void SetUp() override {
        Prefs::Open();
        Prefs::Troubled().Add(this, [this](Prefs::Trouble trouble, const std::string& path) {
            troubles.push_back(trouble);
            troubledFile = path;
        });
    }

    std::vector<Prefs::Trouble> troubles;
    std::string troubledFile;
};

std::string SaveFile() {
    return Files::DataPath("prefs.db");
}

std::vector<std::string> Backups() {
    std::vector<std::string> found;
    for (const std::string& file : Files::List(Files::DataFolder())) {
        if (file.starts_with(SaveFile() + ".backup-")) found.push_back(file);
    }
    return found;
}

// Every time that it stands in the file.
void Replace(std::string_view from, std::string_view to) {
    std::string bytes = Files::Read(SaveFile());
    for (std::size_t at = bytes.find(from); at != bytes.npos; at = bytes.find(from, at + 1)) {
        bytes.replace(at, from.size(), to);
    }
    Files::Write(SaveFile(), bytes);
}

void Execute(const std::string& file, const char* sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

TEST_F(PrefsTest, KeepsTypedValuesAcrossRuns) {
    const std::string text("12\0'é", 6);
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("text", text);
    Prefs::SetString("empty", "");
    Prefs::SetInt("gone", 1);
    RunFrames(1);
    Prefs::DeleteKey("gone");
    Prefs::Open();

    EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"empty", "float", "int", "text"}));
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("text"), text);
    EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
}

TEST_F(PrefsTest, AKillKeepsWholeFramesOnly) {
    Prefs::Close();
    const pid_t child = ::fork();
    if (child == 0) {
        Prefs::Open();
        Prefs::SetInt("coins", 1);
        RunFrames(1);
        Prefs::DeleteAll();
        Prefs::SetInt("gems", 2);
        ::raise(SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    Prefs::Open();
    EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"coins"});
}

TEST_F(PrefsTest, AFullDiskIsReportedOnceAndLosesNothing) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit normal{};
    ::getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{100'000, normal.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetString("large", std::string(200'000, 'x'));
    RunFor(5);
    ::setrlimit(RLIMIT_FSIZE, &normal);
    EXPECT_EQ(troubles, std::vector{Prefs::Trouble::CannotWrite});

    RunFor(2);
    Files::FailNthWrite(1);
    Prefs::SetInt("lost", 1);
    Prefs::Open();
    EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"large"});
}

TEST_F(PrefsTest, AReadOnlyFolderStillLoadsAndIsReported) {
    Prefs::SetInt("coins", 5);
    Prefs::Close();
    ::chmod(Files::DataFolder().c_str(), 0555);
    // Permissions do not bind the superuser.
    const uid_t user = ::geteuid();
    ASSERT_EQ(::seteuid(user == 0 ? 65534 : user), 0);

    Prefs::Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    Prefs::SetInt("coins", 6);
    RunFor(3);
    EXPECT_EQ(troubles, std::vector{Prefs::Trouble::CannotWrite});
    EXPECT_EQ(Prefs::GetInt("coins"), 6);

    ASSERT_EQ(::seteuid(user), 0);
    ::chmod(Files::DataFolder().c_str(), 0755);
}

TEST_F(PrefsTest, AnUnreadableFileWithNoGoodCopyIsSetAsideUntouched) {
    for (int i = 0; i < 500; ++i) Prefs::SetString(Format("key {}", i), std::string(50, 'v'));
    Prefs::Close();
    const std::string file = Files::DataPath("prefs.db");
    const std::string sound = Files::Read(file);

    for (const std::string& damaged : {std::string(5000, '?'), sound.substr(0, sound.size() / 2)}) {
        for (const std::string& backup : Backups()) Files::Delete(backup);
        Files::Write(file, damaged);
        Prefs::Open();
        Prefs::SetInt("fresh", 1);
        RunFrames(2);
        EXPECT_EQ(std::exchange(troubles, {}), std::vector{Prefs::Trouble::SetAside});
        EXPECT_EQ(Files::Read(troubledFile), damaged);
        Prefs::Open();
        EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"fresh"});
        Prefs::Close();
    }
    EXPECT_EQ(Files::Size(file + ".unreadable-1"), 5000);
}

// A damage that leaves the file readable is caught by the digest, and the save goes back to the copy of the last
// launch.
TEST_F(PrefsTest, ADamagedSaveGoesBackToItsNewestGoodCopyAndSaysSo) {
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"a changed digit", [] { Replace(R"({"lvl":14})", R"({"lvl":15})"); }},
        {"a damaged key name", [] { Replace("record", "recorc"); }},
        {"a lost record", [] { Execute(SaveFile(), "DELETE FROM prefs WHERE key = 'coins'"); }},
        {"a lost digest", [] { Execute(SaveFile(), "DELETE FROM save_state"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Prefs::SetString("record", R"({"lvl":12})");
        Prefs::SetInt("coins", 40);
        RunFrames(1);
        const std::int64_t savedAt = Clock::UtcTicks();
        Prefs::Open();
        Prefs::SetString("record", R"({"lvl":14})");
        Prefs::SetInt("coins", 90);
        RunFrames(1);
        Prefs::Close();

        const std::string sound = Files::Read(SaveFile());
        damage();
        const std::string bytes = Files::Read(SaveFile());
        ASSERT_NE(bytes, sound);
        Prefs::Open();
        RunFrames(1);
        EXPECT_EQ(std::exchange(troubles, {}), std::vector{Prefs::Trouble::Restored});
        EXPECT_EQ(Files::Read(troubledFile), bytes);
        EXPECT_EQ(Prefs::GetString("record"), R"({"lvl":12})");
        EXPECT_EQ(Prefs::GetInt("coins"), 40);
        EXPECT_GE(Prefs::RestoredCopyTicks(), savedAt - Clock::kTicksPerSecond);
        EXPECT_LE(Prefs::RestoredCopyTicks(), savedAt);

        // It is told once, and the restored save holds from then on.
        Prefs::SetInt("coins", 41);
        Prefs::Open();
        RunFrames(1);
        EXPECT_EQ(troubles, std::vector<Prefs::Trouble>{});
        EXPECT_EQ(Prefs::GetInt("coins"), 41);
        Prefs::Close();
        for (const std::string& file : Files::List(Files::DataFolder())) Files::Delete(file);
        Prefs::Open();
    }
}

// A damaged index, or a header that forbids writing, would fail every later commit as a full disk does. The records are
// whole, so they go into a new file and nothing is lost.
TEST_F(PrefsTest, DamageThatWouldFailACommitIsWrittenAnewAndLosesNothing) {
    const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages = {
        {"a key in the index",
         [](std::string& bytes) {
             // The key as a page of the index holds it, and not as the table's row does.
             constexpr std::size_t kPage = 4096;
             for (std::size_t at = bytes.find("key 250"); at != bytes.npos; at = bytes.find("key 250", at + 1)) {
                 const std::size_t page = at / kPage * kPage + (at < kPage ? 100 : 0);
                 if (bytes[page] == 0x0a || bytes[page] == 0x02) bytes[at + 2] = 'z';
             }
         }},
        {"the version that may write the file", [](std::string& bytes) { bytes[18] ^= 0x1f; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        for (int i = 0; i < 500; ++i) Prefs::SetString(Format("key {:03}", i), Format("value {}", i));
        Prefs::Close();
        std::string bytes = Files::Read(SaveFile());
        damage(bytes);
        ASSERT_NE(bytes, Files::Read(SaveFile()));
        Files::Write(SaveFile(), bytes);

        Prefs::Open();
        RunFrames(1);
        EXPECT_EQ(std::exchange(troubles, {}), std::vector{Prefs::Trouble::Rewritten});
        EXPECT_EQ(Files::Read(troubledFile), bytes);
        for (int i = 0; i < 500; ++i) Prefs::SetString(Format("key {:03}", i), Format("new {}", i));
        RunFrames(1);
        Prefs::Open();
        RunFrames(1);
        EXPECT_EQ(troubles, std::vector<Prefs::Trouble>{});
        EXPECT_EQ(Prefs::Keys().size(), 500u);
        EXPECT_EQ(Prefs::GetString("key 250"), "new 250");
        Prefs::Close();
        for (const std::string& file : Files::List(Files::DataFolder())) Files::Delete(file);
        Prefs::Open();
    }
}

// Damage that comes to the file while the game runs shows as a commit fails, which is no full disk: the values in
// memory are whole, so they go into a new file and nothing is lost.
TEST_F(PrefsTest, AFileDamagedDuringPlayIsWrittenAnewFromMemory) {
    for (int i = 0; i < 2000; ++i) Prefs::SetString(Format("key {:04}", i), std::string(1500, char('a' + i % 26)));
    Prefs::Open();
    {
        // In place, under the open file: the first pages of the table, which a larger file than the cache has let go.
        std::fstream file(SaveFile(), std::ios::in | std::ios::out | std::ios::binary);
        for (int page = 1; page < 40; ++page) {
            file.seekp(page * 4096);
            file.put(0);
        }
    }
    Prefs::SetString("key 0000", "new");
    // Told as the next frame ends.
    RunFrames(2);
    EXPECT_EQ(std::exchange(troubles, {}), std::vector{Prefs::Trouble::Rewritten});
    Prefs::Open();
    RunFrames(1);
    EXPECT_EQ(troubles, std::vector<Prefs::Trouble>{});
    EXPECT_EQ(Prefs::Keys().size(), 2000u);
    EXPECT_EQ(Prefs::GetString("key 0000"), "new");
    EXPECT_EQ(Prefs::GetString("key 1999"), std::string(1500, char('a' + 1999 % 26)));
}

// However soon a kill cuts a recovery short, the next start finishes it: the good copy's values, and the damaged file
// kept whole.
TEST_F(PrefsTest, AKillInTheMiddleOfARecoveryLosesNothingMore) {
    Prefs::SetInt("coins", 40);
    RunFrames(1);
    Prefs::Open();
    Prefs::SetInt("coins", 90);
    Prefs::Close();
    Replace("coins", "coinz");
    const std::string damaged = Files::Read(SaveFile());
    const std::string folder = Files::DataFolder();
    const std::string kept = folder + "-kept";
    std::filesystem::copy(folder, kept);

    for (int delay = 0; delay < 8000; delay += 200) {
        SCOPED_TRACE(delay);
        const pid_t child = ::fork();
        if (child == 0) {
            Prefs::Open();
            RunFrames(1);
            ::pause();
        }
        ::usleep(delay);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        Prefs::Open();
        RunFrames(1);
        EXPECT_EQ(Prefs::GetInt("coins"), 40);
        EXPECT_LE(troubles.size(), 1u);
        bool keptWhole = false;
        for (const std::string& file : Files::List(folder)) keptWhole |= Files::Read(file) == damaged;
        EXPECT_TRUE(keptWhole);
        Prefs::Close();
        troubles.clear();
        std::filesystem::remove_all(folder);
        std::filesystem::copy(kept, folder);
    }
    std::filesystem::remove_all(kept);
}

// One copy a day, the last launch's, and a few days of them; none ever replaces a good save.
TEST_F(PrefsTest, CopiesAreKeptOneADayAndAtEachLaunch) {
    for (int day = 0; day < 5; ++day) {
        for (int launch = 0; launch < 2; ++launch) {
            Prefs::SetInt("launches", day * 2 + launch + 1);
            RunFrames(1);
            Prefs::Open();
            EXPECT_EQ(Prefs::GetInt("launches"), day * 2 + launch + 1);
        }
        Clock::JumpWallClock(24 * 3600);
    }
    ASSERT_EQ(Backups().size(), 3u);
    Prefs::Close();
    Files::Write(SaveFile(), std::string(8192, '?'));
    Prefs::Open();
    EXPECT_EQ(Prefs::GetInt("launches"), 10);
    // A day's play keeps a copy as its day begins.
    Clock::JumpWallClock(24 * 3600);
    Prefs::SetInt("launches", 11);
    RunFrames(1);
    EXPECT_EQ(Backups().size(), 3u);
    EXPECT_EQ(Files::Read(Backups().back()).size() > 0, true);
}

TEST_F(PrefsTest, ASecondCopyIsRefused) {
    const FileDescriptor other(Files::DataFolder(), O_RDONLY);
    EXPECT_NE(::flock(other.Get(), LOCK_EX | LOCK_NB), 0);
    Prefs::Close();
    ASSERT_EQ(::flock(other.Get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(Prefs::Open(), Prefs::FolderInUse);
}

}  // namespace
