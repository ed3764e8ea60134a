#pragma once

#include "samples.h"
#include "statement.h"

namespace sound {

/// Mixes one layer of an effect (`tone`, `noise`, `voice` or `notes`) into it.
void AddLayer(Samples& effect, const Statement& layer, Noise& noise);

}  // namespace sound
