#pragma once

#include "engine/engine.h"

// What a product costs. `price` is the text to show.
struct IAPData {
    std::string productId;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string price;
    std::string productName;
    FIELDS(productId, localizedPrice, isoCurrencyCode, price, productName);
};
