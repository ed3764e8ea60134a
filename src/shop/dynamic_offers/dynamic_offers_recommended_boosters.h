#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

enum class BOOST_TYPE;

// Offers the booster that counters the way a level keeps being lost: a free one, then one for a video, then a paid
// pack, three loops over; after that only the pack.
class DynamicOffersRecommendedBoosters {
public:
    static constexpr const char* ShowedFreePopupCountKey = "ShowedOfferBoosterFreePopupCount";
    static constexpr const char* LoopCountKey = "OffersBoosters_LoopCount";
    static constexpr const char* BoostOfferKey = "boost_offer";
    static constexpr const char* TotalGotBoostCountKey = "boost_offer_got_count";
    static constexpr int MaxGems = 10;
    static constexpr int LoopCanShowFreeOrAds = 3;

    static void OnGameLose();
    // Holds only BOOST_TYPE_COUNT when there is nothing to offer.
    static std::vector<BOOST_TYPE> IsMeetCondition();
    static bool CheckAndShowPopup();
    static std::vector<BOOST_TYPE> PickBoostToOffer();
    static int GetLoseCountCurrentLevel();
    static void SetLoseCountCurrentLevel(int value);
    static void IncreaseLoseCountCurrentLevel();
    static int ShowedFreePopupCount();
    static void SetShowedFreePopupCount(int value);
    static int LoopCount();
    static void SetLoopCount(int value);
    static int TotalGotBoostCount();
    static void SetTotalGotBoostCount(int value);
    static void ResetData();

    // Developer overrides; nothing in play sets them.
    static inline std::vector<BOOST_TYPE> editorForceBoosts;
    static inline int forceBuyMode = 0;

private:
    static inline const engine::FreshStart::Keep atLaunch{editorForceBoosts, forceBuyMode};
};
