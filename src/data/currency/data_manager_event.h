#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

ENUM(DATA_CURRENCY, COINS = 0, GEMS = 1);

// Tells whatever shows gems, coins or boosters to read the save again. The amount is only a hint.
class DataManagerEvent {
public:
    using OnCurrencyChange = Callback<DATA_CURRENCY, int>;

    static void RaiseCurrencyEvents(DATA_CURRENCY type, int delta) { onCurrencyChange.Raise(type, delta); }

    static inline Event<DATA_CURRENCY, int> onCurrencyChange;
    static inline const engine::FreshStart::Keep atLaunch{onCurrencyChange};
};
