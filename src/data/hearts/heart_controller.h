#pragma once

#include "engine/engine.h"

// The rules of hearts. The map's top bar regenerates them from the clock kept here. Times are the device's local ones.
class HeartController {
public:
    static constexpr int MaxHeart = 5;
    static constexpr const char* KeyTimeHeart = "KeyTimeHeart";
    static constexpr const char* KeyTimeInfinity = "KeyTimeInfinity";
    static constexpr const char* KeyAddInfinityHeartDaily = "KeyAddInfinityHeartDaily";
    static constexpr const char* KeyRunOutOfHeart = "h_run_out";

    static int GetCurrentHeart();
    static bool CheckMaxHeart();
    static void AddHeart(int n);
    // Lives that a claim or a box pays: kept above the maximum, since the claim is taken whether or not they fit.
    static void AddClaimedHeart(int n);
    // Unlimited hearts running, or the hearts at their maximum: a life taken now would be lost.
    static bool IsFullForALife();
    // Whether `n` lives fit under the maximum now; a gift larger than the maximum fits into empty hearts.
    static bool HasRoomFor(int n);
    // Costs nothing while hearts are unlimited.
    static void SubHeart();
    // Raises no event.
    static void SetNumHeart(int n);
    static void IsHasHeartOrInfinityHeart(const Action& ifTrue, const Action& ifFalse);
    static void CheckSetRunOutHeart();
    static bool IsRunOutHeartEver();

    // The regeneration clock. Starting one that runs changes nothing.
    static void SetTimeHeart();
    static bool CheckHasTimeHeart();
    static std::string GetTimeHeart();
    static DateTime GetTimeHeartDt();
    static void DeleteKeyCountTime();
    // Seconds until the hearts are full.
    static double GetFullRefillTime();
    static void OnCountTimeHeart(Ref<Text> text, int seconds);
    // Schedules the notification of the next heart, for a player who has none.
    static void CheckRegainHeartNotification2();

    // Unlimited hearts. Both setters also fill the hearts.
    static void AddTimeSecondsInfinity(int seconds);
    static void SetTimeInfinity(int seconds);
    static void DeleteKeyCountInfinity();
    static int GetTotalTimeRemainInfinity();
    // May grant the daily window.
    static bool CheckHasTimeInfinity();

    // The daily window of unlimited hearts, in seconds left: 0 before it and negative after it.
    static int CheckHasTimeInfinityDaily();
    // Whether today's window was granted.
    static bool CheckAddHeartInfinityDaily();
    // Grants the window on first use; -1 for a player who never ran out of hearts.
    static int GetTimeRemainInfinityDaily();
};
