#pragma once

#include "engine/core/decimal.h"
#include "engine/engine.h"

// What a product costs. `price` is the text to show, currency symbol included.
struct IAPData {
    std::string productId;
    Decimal localizedPrice;
    std::string isoCurrencyCode;
    std::string price;
    std::string productName;
    FIELDS(productId, localizedPrice, isoCurrencyCode, price, productName);

    // Nothing uses it; it answers as the record's own formatter always has.
    std::string FormatLocalizePrice() const { return {}; }
};
