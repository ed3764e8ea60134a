#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "drive/player.h"
#include "drive/script.h"
#include "engine/engine.h"

// Every test, with or without a fixture, starts from a fresh launch of the headless engine, whether or not it shares
// its process: a 1920x1080 screen, the virtual clock, a fixed seed and a fresh data folder. An exception logged at a
// boundary fails it unless expected.

using drive::Back;
using drive::Drag;
using drive::Find;
using drive::RunFor;
using drive::RunFrames;
using drive::RunScript;
using drive::RunUntil;
using drive::ScreenCenter;
using drive::Shot;
using drive::Shows;
using drive::Tap;
using drive::TapAt;
using drive::TextOf;
using drive::Type;

/// This test's data folder, removed when it ends.
const std::string& TestFolder();
/// A path in the source tree, such as "tests/engine/io/sample.zip".
std::string SourcePath(std::string_view relative);

/// Declares that an exception whose message contains `fragment` will be logged. The test fails if none is.
void ExpectLoggedException(std::string fragment = "");
/// Whether a line containing `fragment` has been logged, at any level.
bool WasLogged(std::string_view fragment);

/// Boots the real game offline, as the program does. Run frames afterwards to get through its start-up.
void BootGame();

/// The fixture for tests that put nodes on the screen.
class EngineTest : public ::testing::Test {
protected:
    /// Returns the process to a fresh launch while the fixture is still there, since what the test leaves may call it
    /// back as it is destroyed. The end of the test does it again, for what the fixture's destructor leaves.
    void TearDown() override;

    /// A canvas that fills the screen, made on first use.
    engine::Node& Stage();
    /// Builds template XML on the stage and runs one frame, so that it has started and is laid out.
    engine::Node& Show(std::string_view xml);

private:
    engine::Ref<engine::Node> stage_;
};
