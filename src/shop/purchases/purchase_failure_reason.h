#pragma once

#include "engine/engine.h"

// Why the store did not complete a purchase.
ENUM(PurchaseFailureReason, PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2,
     UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7);
