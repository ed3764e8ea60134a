/*
 * Runs a whole pack, or draws the preview of one atlas. Pack first compares a stamp and stops if
 * nothing was touched. Otherwise it gathers the content, checks it and makes the shipment in
 * memory, and touches assets/ and remote/ only after that, so an error in the content leaves the
 * earlier output as it was.
 */
#include "packer/pack.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "packer/art/art_folders.h"
#include "packer/art/contact_sheet.h"
#include "packer/checks/content_checks.h"
#include "packer/output/shipment.h"

namespace packer {
namespace {

using namespace engine;
namespace fs = std::filesystem;

OutputFiles MakeOutput(const SourceTree& sources, const Cache& cache, bool developerTools) {
    Problems problems;
    Content content;
    content.developerTools = developerTools;
    // The steps fill content and problems through the shop, which refers to the two variables
    // above.
    const Workshop shop{sources, cache, problems, content};
    const BundleRules rules(sources.LoadOne("bundles.json"));
    for (const auto step : {AddArt, AddSounds, AddFonts, AddTerms, AddData, AddTemplates, AddSkeletons}) step(shop);
    // Problems are collected so that one run reports many of them. Throwing here keeps the checks
    // and the shipment from working on content that is incomplete.
    problems.ThrowIfAny();

    CheckContent(content, problems);
    OutputFiles output = MakeShipment(shop, rules);
    // Covers what CheckContent and MakeShipment reported; the output is dropped then.
    problems.ThrowIfAny();
    return output;
}

// Looks only below assets/ and remote/. The output folder also holds pack.stamp and by default the
// program's own bin, which WriteOutput must not delete.
std::vector<std::string> ListOutput(const fs::path& folder) {
    std::vector<std::string> paths;
    for (const char* top : {"assets", "remote"}) {
        for (const std::string& file : Files::List((folder / top).string(), Files::Depth::Recursive)) {
            paths.push_back(fs::path(file).lexically_relative(folder).string());
        }
    }
    return paths;
}

int WriteOutput(const fs::path& folder, const OutputFiles& output) {
    int changed = 0;
    for (const std::string& path : ListOutput(folder)) {
        // remove returns true for a deleted file, which counts as one change.
        if (!output.contains(path)) changed += fs::remove(folder / path);
    }
    for (const auto& [path, bytes] : output) {
        // Files with equal bytes are left untouched and do not count as changed.
        if (Files::TryRead((folder / path).string()) == bytes) continue;
        ReplaceFile(folder / path, bytes);
        ++changed;
    }
    return changed;
}

/// While neither the packer, the sources nor the output is touched, there is nothing to do.
std::string RunStamp(const std::string& sourceFingerprint, const fs::path& output) {
    std::string state = Stamp("/proc/self/exe") + sourceFingerprint;
    for (const std::string& path : ListOutput(output)) state += path + Stamp(output / path);
    return Digest(state);
}

}  // namespace

int Pack(const Folders& folders) {
    // WriteOutput deletes what it did not make below assets/, which would be the sources here. The
    // canonical form also sees through links and "..", and works for a folder that does not exist
    // yet.
    if (fs::weakly_canonical(folders.output / "assets") == fs::weakly_canonical(folders.sources)) {
        throw IoError("the output would overwrite the sources");
    }
    const SourceTree sources(folders.sources);
    const std::string fingerprint = sources.Fingerprint();
    const fs::path stampFile = folders.output / "pack.stamp";
    if (Files::TryRead(stampFile.string()) == RunStamp(fingerprint, folders.output)) return 0;

    const int changed = WriteOutput(folders.output, MakeOutput(sources, Cache(folders.cache), folders.developerTools));
    // The stamp is computed anew because it covers the output just written. The fingerprint is the
    // one from before the run, so a source edited meanwhile leads to another pack next time.
    ReplaceFile(stampFile, RunStamp(fingerprint, folders.output));
    return changed;
}

void Preview(const Folders& folders, const std::string& atlas, const std::string& pngFile) {
    const Cache cache(folders.cache);
    const ArtFolders art(SourceTree(folders.sources), cache);
    const std::vector<std::string> atlases = art.Atlases();
    // Checked before the drawing starts, so that a misspelt name is answered with the names that
    // exist.
    if (std::find(atlases.begin(), atlases.end(), atlas) == atlases.end()) {
        throw ContentError("there is no atlas \"" + atlas + "\"; there are " + Strings::Join(atlases, ", "));
    }
    Problems problems;
    art.RasteriseAhead({atlas}, problems);
    // No sheet is written when a drawing of the atlas failed.
    problems.ThrowIfAny();
    WriteContactSheet(art.Drawings(atlas), pngFile);
}

}  // namespace packer
