#pragma once

#include "engine/io/settings.h"
#include "shop/purchases/iap_manager.h"
#include "support/engine_test.h"

/// Connects the simulated store and has its dialog answered as a player who presses `answer`: "buy", "cancel",
/// "decline" or "pending" (empty shows the dialog).
inline void ConnectStore(std::string_view answer = "buy") {
    Settings::Set("store_answer", answer);
    IAPManager::Instance()->InitProductPrice();
    ASSERT_TRUE(RunUntil([] { return IAPManager::IsInited(); }));
}
