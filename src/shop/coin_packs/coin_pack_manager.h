#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// When a restaurant offers its coin pack: once a local day between two levels, with a countdown after a dismissal.
class CoinPackManager {
public:
    static bool IsEnable();
    static bool IsUnLock(int resId);
    static bool IsPassedMaxLevel(int resId);
    static bool IsShownInDay(int resId);
    static bool CanAutoPopupCoinPack(int resId);
    static DateTime GetTimer(int resId);
    static bool IsCountDownAvailable(int resId);
    static bool CanShowCoinPackBtn(int resId);
    static void SetTimer(int resId);
    static void SetShowTime(int resId);
    static std::string GetShowTime(int resId);
    static void OnBuy(int resId);
    static void Reset(int resId);
};
