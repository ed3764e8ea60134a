#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

struct PiggyBankData;

// The piggy bank, which fills with gems as levels are won and sells them all at once.
class GemPackManager {
public:
    static const PiggyBankData* GetActivePiggyBankData();
    static void ResetPiggyBankCurrentData();
    static bool IsUnlock();
    static bool CanShowGemPackBtn();
    static bool CanBuy();
    static bool IsFull();
    static int GetGemPackAmount();
    static void AddGemPackAmount();
    // The amount at which the countdown starts.
    static int GetCountDownAmount();
    static bool IsCountDown();
    static DateTime GetGemPackTimer();
    static void SetGemPackTimer();
    static bool NeedReset();
    static void Reset();
    static void SetGemPackReactiveTimeIfHasLogic();

    static inline bool needPlayEffect = false;
};
