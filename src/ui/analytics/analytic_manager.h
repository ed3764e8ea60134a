#pragma once

#include "engine/engine.h"

// Sorts players by what they have spent.
class AnalyticManager {
public:
    // "Free", or "Pur" or "Uni" followed by the rounded amount.
    static std::string GetUserType();
};
