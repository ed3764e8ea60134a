/*
 * Forwards each question to the bundle entry behind the handle, through Entry(), which turns an
 * empty handle into an AssetError.
 */
#include "engine/io/asset.h"

#include "engine/io/bundle_file.h"

namespace engine {

const BundleEntry& Asset::Entry() const {
    if (!entry_) throw AssetError("an empty asset was used");
    return *entry_;
}

AssetKind Asset::Kind() const {
    return Entry().kind;
}

const std::string& Asset::Name() const {
    return Entry().name;
}

std::string Asset::ShortName() const {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return Name().substr(Name().rfind('/') + 1);
}

std::string Asset::Read() const {
    return Entry().file->Read(Entry());
}

Asset Asset::Sibling(AssetKind kind, const std::string& name) const {
    return Entry().file->Find(kind, name);
}

}  // namespace engine
