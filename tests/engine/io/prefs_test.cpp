#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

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

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideUntouched) {
    for (int i = 0; i < 500; ++i) Prefs::SetString(Format("key {}", i), std::string(50, 'v'));
    Prefs::Close();
    const std::string file = Files::DataPath("prefs.db");
    const std::string sound = Files::Read(file);

    for (const std::string& damaged : {std::string(5000, '?'), sound.substr(0, sound.size() / 2)}) {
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

TEST_F(PrefsTest, ASecondCopyIsRefused) {
    const FileDescriptor other(Files::DataFolder(), O_RDONLY);
    EXPECT_NE(::flock(other.Get(), LOCK_EX | LOCK_NB), 0);
    Prefs::Close();
    ASSERT_EQ(::flock(other.Get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(Prefs::Open(), IoError);
}

}  // namespace
