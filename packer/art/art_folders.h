#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/art/drawing.h"
#include "packer/work.h"

namespace packer {

/// The folders below art/, each of which becomes one atlas, and their drawings by way of the cache.
class ArtFolders {
public:
    ArtFolders(const SourceTree& sources, const Cache& cache);

    std::vector<std::string> Atlases() const;
    /// Changes whenever the atlas would look different.
    std::string CacheKey(const std::string& atlas) const;
    /// Fills the cache for these atlases on all cores, a file at a time, since atlases differ so much in size.
    void RasteriseAhead(const std::vector<std::string>& atlases, Problems& problems) const;
    std::vector<Drawing> Drawings(const std::string& atlas) const;

private:
    struct File {
        Source source;
        std::string cacheKey;
    };

    std::string Rasterised(const File& file) const;

    const Cache& cache_;
    Source palette_;
    std::map<std::string, std::vector<File>> files_;
};

}  // namespace packer
