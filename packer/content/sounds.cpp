/*
 * Synthesises the clips of each sound source in parallel, through the cache, and then unpacks them
 * one source at a time into items. The second stage is sequential so that duplicates are judged in
 * the order of the sources, not by which task ended first.
 */
#include <fmt/format.h>

#include <map>

#include "engine/io/bytes.h"
#include "packer/content/content.h"
#include "packer/sound/synthesiser.h"

namespace packer {
namespace {

using namespace engine;

/// The name and the bytes of each clip in turn.
std::string MakeClips(const Source& source) {
    ByteWriter writer;
    try {
        for (const sound::PackedClip& clip : sound::Synthesise(source.text)) {
            writer.PutText(clip.name);
            writer.PutText(clip.bytes);
        }
    } catch (const sound::SourceError& error) {
        // The synthesiser knows only the line; the file is added here.
        throw source.ErrorAt(error.line, error.what());
    }
    return std::move(writer.bytes);
}

}  // namespace

void AddSounds(const Workshop& shop) {
    const std::vector<Source> sources = shop.sources.Load("sounds", ".sound");
    std::vector<std::string> made(sources.size());
    ForEachInParallel(sources.size(), [&](size_t index) {
        shop.problems.Attempt([&] {
            const Source& source = sources[index];
            // The key holds the version and the whole text, so a change to either makes the clips
            // anew, and sources with equal text share one entry.
            made[index] = shop.cache.GetOrMake(fmt::format("sounds {} {}", sound::kSynthesiserVersion, source.text),
                                               [&] { return MakeClips(source); });
        });
    });

    std::map<std::string, std::string> homes;
    for (size_t index = 0; index < sources.size(); ++index) {
        // "restaurants/3/tunes" gives the folder "restaurants/3/". Without a slash, rfind gives
        // npos, npos + 1 wraps to 0, and the folder is empty.
        const Source& source = sources[index];
        // A clip is named within its file's folder, so that every restaurant can have its own "Music_Bg_GamePlay".
        const std::string folder = source.Name().substr(0, source.Name().rfind('/') + 1);
        for (ByteReader reader(made[index]); !reader.AtEnd();) {
            const std::string clip = reader.GetText();
            const std::string name = folder + clip;
            if (const auto [home, isNew] = homes.emplace(name, source.path); !isNew) {
                shop.problems.Add(source.ErrorAt(source.LineOf(source.text.find(clip)),
                                                 fmt::format("the sound \"{}\" is already in {}", name, home->second)));
            }
            // Runs for a duplicate too: the bytes must be read, or the next turn would take them
            // for a name.
            shop.content.items.push_back({AssetKind::Sound, name, reader.GetText(), source.PathWithoutExtension()});
        }
    }
}

}  // namespace packer
