/*
 * Builds shader programs and watches the files kept for them in the cache folder, to tell a
 * program taken back from one made anew.
 */
#include "engine/render/gl/shader.h"

#include <filesystem>

#include "engine/io/files.h"
#include "engine/render/gl/gl_window.h"
#include "harness/engine_test.h"

namespace {

std::filesystem::file_time_type WrittenAt(const std::string& file) {
    return std::filesystem::last_write_time(file);
}

// The driver's own copy of the program is kept, taken back while it is sound, and made anew when it is not.
TEST(ShaderTest, KeepsWhatTheDriverMadeOfItAndMakesItAgainWhenThatIsDamaged) {
    // GL needs a current context before a program can be built.
    GlWindow::AnyRenderer();
    const std::string programs = Files::Join(Files::CacheFolder(), "programs");
    EXPECT_NE(Shader::Build(1, false).program, 0u);
    const std::vector<std::string> kept = Files::List(programs);
    ASSERT_EQ(kept.size(), 1u) << "this driver keeps no programs";
    const std::string made = Files::Read(kept[0]);

    // The write time tells the two ways apart: making the program again would write its file
    // again.
    const auto firstWrite = WrittenAt(kept[0]);
    EXPECT_NE(Shader::Build(1, false).program, 0u);
    EXPECT_EQ(WrittenAt(kept[0]), firstWrite) << "taken back, not made again";

    Files::Write(kept[0], "not what the driver made");
    EXPECT_NE(Shader::Build(1, false).program, 0u);
    // The damaged file must be replaced as well as passed over, or each later build would stumble
    // on it.
    EXPECT_EQ(Files::Read(kept[0]), made);

    EXPECT_NE(Shader::Build(8, true).program, 0u);
    EXPECT_EQ(Files::List(programs).size(), 2u) << "each program has its own";
}

}  // namespace
