#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "packer/source.h"

namespace packer {

/// One rasterised sprite.
struct Drawing {
    std::string name;
    /// In layout pixels; the picture may be coarser.
    float width = 0;
    float height = 0;
    engine::SpriteBorder border;
    engine::Picture picture;
};

/// The sprite of an SVG file, or those of a sheet of symbols. Throws ContentError.
std::vector<Drawing> Rasterise(const Source& svg, const Source& palette);

/// To and from the cache.
std::string WriteDrawings(const std::vector<Drawing>& drawings);
std::vector<Drawing> ReadDrawings(std::string_view bytes);

/// Cairo keeps blue first and we keep red first, so this converts either way.
void SwapRedAndBlue(engine::Picture& picture);

}  // namespace packer
