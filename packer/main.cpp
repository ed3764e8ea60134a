/*
 * Command line front end of the packer. It derives default folders from the place of the program,
 * lets options override them, loads the built-in settings and then either packs the sources or
 * draws one preview. An error ends as a single message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "packer/pack.h"
#include "packer/source.h"

int main(int argc, char** argv) {
    // The program lies in build/<preset>/bin.
    const auto preset = std::filesystem::path(engine::Files::ProgramFolder()).parent_path();
    const auto build = preset.parent_path();
    // With the program in /work/build/debug/bin, the sources default to /work/assets, the output
    // to /work/build/debug and the cache to /work/build/pack-cache, which the presets thus share.
    packer::Folders folders{build.parent_path() / "assets", preset, build / "pack-cache"};
    std::vector<std::string> preview;

    CLI::App app("Turns the asset sources into what the game reads and what its file host serves.");
    app.add_option("--source", folders.sources, "The folder of the sources")->capture_default_str();
    app.add_option("--output", folders.output, "The folder that gets assets/ and remote/")->capture_default_str();
    app.add_option("--cache", folders.cache, "Where finished art and sound are kept")
        ->envname("VELMORA_PACK_CACHE")
        ->capture_default_str();
    app.add_option("--preview", preview, "Only draw a labelled contact sheet of one atlas")
        ->expected(2)
        ->option_text("ATLAS FILE.png");
    bool withoutDeveloperTools = false;
    app.add_flag("--without-developer-tools", withoutDeveloperTools,
                 "Leave out the templates of the developer tools, for a game built without them");
    // The macro itself returns from main for --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    folders.developerTools = !withoutDeveloperTools;

    try {
        // Enciphered files are read with the settings of the sources that they come from.
        engine::Settings::SetBuiltIn(engine::Files::Read((folders.sources / "settings.json").string()));
        if (preview.empty()) {
            packer::Pack(folders);
        } else {
            packer::Preview(folders, preview[0], preview[1]);
        }
        return 0;
    } catch (const packer::ContentError& error) {
        // Printed bare, since a message such as "assets/bundles.json:1: ..." already begins with
        // its place.
        fmt::print(stderr, "{}\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-pack: {}\n", error.what());
    }
    return 1;
}
