#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

struct PiggyBankData;

// The piggy bank, which fills with gems as levels are won and sells them all at once. Its state lies in the save's
// shop store; times are local and stored in the save's date form.
class GemPackManager {
public:
    static const PiggyBankData* GetActivePiggyBankData();
    static void ResetPiggyBankCurrentData();
    static bool IsUnlock();
    static bool CanShowGemPackBtn();
    static bool CanBuy();
    static bool IsFull();
    static int GetGemPackAmount();
    static int GetGemPackMaxAmount();
    static int GetGemPackUnLockAmount();
    static int GetGemPackAddAmount();
    // Adds one won level's gems.
    static void AddGemPackAmount();
    // The amount at which the countdown starts.
    static int GetCountDownAmount();
    static bool IsCountDown();
    static DateTime GetGemPackTimer();
    static void SetGemPackTimer();
    static bool NeedReset();
    // Empties the bank, which then chooses its row anew.
    static void Reset();
    static DateTime GetReactiveTime();
    static bool HasReactiveTimeLogic();
    static void SetGemPackReactiveTimeIfHasLogic();
    // The bookkeeping of a purchase; the caller then empties the bank.
    static void OnBuy();
    static int GetNextPackId();
    static void SetNextPackId(int id);

    // Set when a won level added gems, for the map button's gain effect.
    static inline bool needPlayEffect = false;
    // The amount before the last win that added gems, so that the effects count from where the bank was.
    static inline int amountBeforeGain = 0;
    static inline const engine::FreshStart::Keep atLaunch{needPlayEffect, amountBeforeGain};
};
