/*
 * Finds packed assets by kind and name in one table filled from the bundle files of the assets
 * folder. The table is built by the first call that needs it and is kept with its folder in one
 * static State; choosing another folder drops it until the next use. Mounting a file or adding
 * bytes changes the same table, and a fresh start brings back what the shipped files gave.
 */
#include "engine/io/resources.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/io/bundle_file.h"
#include "engine/io/files.h"

namespace engine {
namespace {

/// Device, inode, size and time of change: the same for one unchanged file, however its path is spelt.
using FileIdentity = std::tuple<dev_t, ino_t, off_t, time_t, long>;

std::string Key(AssetKind kind, std::string_view name) {
    // The kind comes first, as one byte, so that equal names of two kinds do not clash and List's
    // prefix search stays within one kind.
    return static_cast<char>(kind) + std::string(name);
}

/// Every mounted object. Of two with one name, the one mounted later is found.
class Library {
public:
    explicit Library(const std::string& folder) {
        std::vector<std::string> paths = Files::List(folder + "/bundles", Files::Depth::Recursive);
        // Mounted last, so its objects win over those of the same name in the bundles.
        paths.push_back(folder + "/resources");
        for (const std::string& path : paths) {
            try {
                Mount(path);
            } catch (const AssetError& error) {
                // A file that cannot be opened is logged and passed over, and the others are still
                // mounted.
                Log::Error(error.what());
            }
        }
        shipped_ = files_;
        shippedAssets_ = assets;
        // The mounts above set the flag through Add; from here on it tells of additions since the
        // snapshot.
        added_ = false;
    }

    // Forgets what was mounted or added after the shipped files: a launch sees only those.
    void KeepShipped() {
        // The flag is needed beside the size because objects added from memory leave no entry in
        // files_.
        if (files_.size() == shipped_.size() && !added_) return;
        files_ = shipped_;
        assets = shippedAssets_;
        added_ = false;
    }

    // Gives null for a path that is no regular file. Mounting an unchanged file again returns the
    // open one and does not add its objects anew, so the order of precedence stays as it was.
    std::shared_ptr<BundleFile> Mount(const std::string& path) {
        struct stat status{};
        if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
        auto& file =
            files_[{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec}];
        if (!file) {
            // The entry exists before this call. If opening throws, it stays null, and the next
            // Mount of the file tries again.
            file = BundleFile::Open(path);
            Add(*file);
        }
        return file;
    }

    void Add(const BundleFile& file) {
        added_ = true;
        for (const BundleEntry& entry : file.Entries()) assets[Key(entry.kind, entry.name)] = file.Handle(entry);
    }

    std::unordered_map<std::string, Asset> assets;

private:
    std::map<FileIdentity, std::shared_ptr<BundleFile>> files_;
    std::map<FileIdentity, std::shared_ptr<BundleFile>> shipped_;
    std::unordered_map<std::string, Asset> shippedAssets_;
    bool added_ = false;
};

struct State {
    std::string folder;
    std::unique_ptr<Library> library;
};

const std::string& LaunchFolder() {
    static const std::string folder = Files::Parent(Files::ProgramFolder()) + "/assets";
    return folder;
}

State& TheState() {
    static State state{LaunchFolder(), nullptr};
    return state;
}

// The shipped folder, with what the program found in it, unless another was chosen since.
const FreshStart::Hook keepShipped(
    [] {
        State& state = TheState();
        if (state.folder != LaunchFolder()) {
            state = {LaunchFolder(), nullptr};
        } else if (state.library) {
            state.library->KeepShipped();
        }
    },
    FreshStart::Phase::Engine);

Library& TheLibrary() {
    State& state = TheState();
    if (!state.library) state.library = std::make_unique<Library>(state.folder);
    return *state.library;
}

}  // namespace

std::shared_ptr<BundleFile> MountBundleFile(const std::string& path) {
    return TheLibrary().Mount(path);
}

Asset Resources::Find(AssetKind kind, std::string_view name) {
    const auto& assets = TheLibrary().assets;
    const auto found = assets.find(Key(kind, name));
    return found == assets.end() ? Asset() : found->second;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const Asset asset = Find(AssetKind::Text, path);
    if (!asset) return std::nullopt;
    return asset.Read();
}

std::vector<std::string> Resources::List(AssetKind kind, std::string_view prefix) {
    const std::string keyPrefix = Key(kind, prefix);
    std::vector<std::string> names;
    for (const auto& [key, asset] : TheLibrary().assets) {
        if (key.starts_with(keyPrefix)) names.push_back(asset.Name());
    }
    // The table is unordered, so the names are sorted to give the same list each time.
    std::sort(names.begin(), names.end());
    return names;
}

const std::string& Resources::Folder() {
    // The reference is to the live state: its text changes when SetFolder is called.
    return TheState().folder;
}

std::string Resources::FilePath(std::string_view relativePath) {
    return Files::Join(Folder(), relativePath);
}

void Resources::SetFolder(std::string folder) {
    TheState() = {std::move(folder), nullptr};
}

Asset Resources::Add(AssetKind kind, std::string name, std::string bytes) {
    // The bytes are packed as a bundle and read back, so the object enters the table in the same
    // way as a mounted one, and the next fresh start drops it.
    TheLibrary().Add(*BundleFile::FromBytes(BundleFile::Write({{kind, name, bytes}})));
    return Find(kind, name);
}

}  // namespace engine
