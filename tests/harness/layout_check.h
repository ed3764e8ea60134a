#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// What a player would see as broken under `root`, one line each: text that overflows its box or shrinks too small to
/// read, texts or buttons that leave the screen or `frame` (the window's panel, when it has one), and plates of counts
/// that lie over each other. Ribbons and close
/// buttons may straddle the frame's edge, so only their middle has to be near it. Whatever a mask clips may lie
/// anywhere.
std::vector<std::string> LayoutProblems(engine::Node& root, engine::Node* frame = nullptr);

/// The pictures under `root` that are drawn after a ribbon and lie over it, one line each: a backdrop or panel drawn
/// later cuts across the title with its edge.
std::vector<std::string> PicturesOverRibbons(engine::Node& root);
