#pragma once

#include <string>

#include "samples.h"

namespace sound {

/// The sound as an Ogg Vorbis file that decodes to exactly as many samples, so loops stay seamless.
std::string EncodeVorbis(const Channels& channels);

}  // namespace sound
