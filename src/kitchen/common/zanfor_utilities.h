#pragma once

#include "engine/engine.h"

// The level engine's names, paths and helpers.
class ZanforUtilities {
public:
    // Whether the node, or its first child, draws a skeleton.
    static bool IsSpineItem(const Node& go);
};
