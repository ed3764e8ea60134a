#pragma once

#include <string>
#include <vector>

#include "packer/art/drawing.h"

namespace packer {

/// Saves a PNG that shows each drawing over its name and size.
void WriteContactSheet(std::vector<Drawing> drawings, const std::string& file);

}  // namespace packer
