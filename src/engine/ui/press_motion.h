#pragma once

#include "engine/core/callback.h"

namespace engine {

class Node;

/// The springy squeeze of pressed buttons. It is laid over the nodes' scales only while they are drawn, so it can
/// neither fight a tween nor shrink a button away from under the finger.
namespace PressMotion {

/// Sends the node's drawn scale towards `scale`; 1 lets it spring back.
void SpringTo(Node& node, float scale);
/// The frame's step: advances the springs and calls `draw` with them applied.
void Draw(const Action& draw);

}  // namespace PressMotion
}  // namespace engine
