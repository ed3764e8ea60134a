#pragma once

#include "engine/engine.h"

enum class BOOST_TYPE;

// Offers the boosters that would help with a level that keeps being lost.
class DynamicOffersRecommendedBoosters {
public:
    static void OnGameLose();
    // Holds only BOOST_TYPE_COUNT when there is nothing to offer.
    static std::vector<BOOST_TYPE> IsMeetCondition();
    static bool CheckAndShowPopup();
};
