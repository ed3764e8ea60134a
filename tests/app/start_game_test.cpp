#include <sys/file.h>

#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"
#include "engine/scene/lifecycle.h"
#include "harness/engine_test.h"

namespace {

// The other copy holds the folder: this one tells the player in a dialog, touches nothing there, and ends.
TEST(StartGame, ASecondCopyOnOneDataFolderSaysSoAndEnds) {
    const FileDescriptor otherCopy(TestFolder(), O_RDONLY);
    ASSERT_EQ(::flock(otherCopy.Get(), LOCK_EX | LOCK_NB), 0);
    BootGame();
    RunFor(1);

    EXPECT_EQ(TextOf("txtTitle"), "Already Open");
    EXPECT_EQ(TextOf("txtMessage"), Terms::Translate("already_running_msg"));
    EXPECT_FALSE(Lifecycle::QuitRequested());
    Tap("btnPositive");
    EXPECT_TRUE(Lifecycle::QuitRequested());
    EXPECT_FALSE(Files::Exists(Files::DataPath("prefs.db")));
}

}  // namespace
