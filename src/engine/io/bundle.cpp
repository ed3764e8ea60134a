/*
 * Turns a mounted bundle file into handles whose copies all share one State. A handle counts as
 * open while that State still has its file and its generation is the current one, so Release
 * closes one bundle for all its copies, and ReleaseAll closes them all by raising one counter.
 * Lookups test this first and give an empty result when it fails.
 */
#include "engine/io/bundle.h"

#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/bundle_file.h"

namespace engine {
namespace {

// A bundle is open only in the generation that opened it, which lets ReleaseAll do without a list of them.
int currentGeneration = 0;

const FreshStart::Hook releaseAll([] { Bundle::ReleaseAll(); }, FreshStart::Phase::Engine);

}  // namespace

struct Bundle::State {
    std::shared_ptr<BundleFile> file;
    int generation;
};

Bundle Bundle::Open(const std::string& path) {
    Bundle bundle;
    try {
        // A null file leaves state_ empty, and so the handle.
        if (auto file = MountBundleFile(path)) bundle.state_ = std::make_shared<State>(State{file, currentGeneration});
    } catch (const AssetError& error) {
        Log::Warning(error.what());
    }
    return bundle;
}

void Bundle::ReleaseAll() {
    ++currentGeneration;
}

Bundle::operator bool() const {
    return state_ && state_->file && state_->generation == currentGeneration;
}

Asset Bundle::Find(AssetKind kind, std::string_view name) const {
    if (!*this) return {};
    if (Asset exact = state_->file->Find(kind, name)) return exact;
    // Reached only without a full-name match: "uimsgbox" finds "Prefabs/UI/Map/UIMsgBox", and the
    // first in index order wins when several folders hold that name.
    for (const Asset& asset : All(kind)) {
        if (Strings::EqualsIgnoreCase(asset.ShortName(), name)) return asset;
    }
    return {};
}

Asset Bundle::Find(std::string_view name) const {
    using enum AssetKind;
    // AtlasPage is left out, so a page is found only when its kind is asked for.
    for (const AssetKind kind : {Template, Atlas, Skeleton, Sound, Text, Font, Terms}) {
        if (Asset asset = Find(kind, name)) return asset;
    }
    return {};
}

std::vector<Asset> Bundle::All(AssetKind kind) const {
    std::vector<Asset> assets;
    if (!*this) return assets;
    for (const BundleEntry& entry : state_->file->Entries()) {
        if (entry.kind == kind) assets.push_back(state_->file->Handle(entry));
    }
    return assets;
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    if (!*this) return names;
    for (const BundleEntry& entry : state_->file->Entries()) {
        if (entry.kind != AssetKind::AtlasPage) names.push_back(entry.name);
    }
    return names;
}

void Bundle::Release() {
    if (state_) state_->file.reset();
}

}  // namespace engine
