#pragma once

#include "engine/engine.h"

// The tour's own lives, kept in the tour's totals store so that they sync and reset with the tour: the count, the
// refill timer and a spell of infinite lives.
class WorldTourHeartController {
public:
    static constexpr const char* KeyTimeHeart = "time_heart";
    static constexpr const char* KeyTimeInfinity = "time_infinity";
    static constexpr const char* KeyAddInfinityHeartDaily = "key_add_infinity";

    static int MaxHeart();
    static int GetCurrentHeart();
    static bool CheckMaxHeart();
    static void AddHeart(int count);
    // A lost or quit tour level.
    static void SubHeart();
    static void SetNumHeart(int count);
    static void IsHasHeartOrInfinityHeart(const Action& ifTrue, const Action& ifFalse);

    static void SetTimeHeart();
    static bool CheckHasTimeHeart();
    static std::string GetTimeHeart();
    static void DeleteKeyCountTime();
    static void OnCountTimeHeart(Ref<Text> label, int seconds);
    // Seconds per refilled life; 0 or less means that lives do not refill.
    static int RefillInterval();

    static int64_t GetTotalTimeRemainInfinity();
    static bool CheckHasTimeInfinity();
    static void DeleteKeyCountInfinity();
    static void AddTimeSecondsInfinity(int secondsTime);
    static void SetTimeInfinity(int seconds);

    static int64_t CheckHasTimeInfinityDaily();
    static bool CheckAddHeartInfinityDaily();
    static int64_t GetTimeRemainInfinityDaily();
};
