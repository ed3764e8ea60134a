#pragma once

#include <span>

#include "engine/core/decimal.h"
#include "engine/engine.h"

struct IAPData;

// Currency symbols and price texts. Every price label of the game goes through these.
class IAPUtils {
public:
    using CurrencySymbol = std::pair<std::string_view, std::string_view>;
    // ISO 4217 codes and their symbols, by code.
    static std::span<const CurrencySymbol> Currencies();
    // The symbol of an ISO 4217 code, or the code itself when the table has none.
    static std::string GetCurrencySymbol(std::string_view isoCode);
    // The symbol followed at once by the number, in the one form of every language: "$4.99", "€05", "₩2,500".
    static std::string FormatPrice(std::string_view symbol, Decimal value);
    // The price before a discount of `discount` percent, as the store's own decimal arithmetic gives it: the local
    // price divided by the factor 1 - discount / 100, taken in single precision to seven significant digits, and
    // cut to a whole number from 1,000 up. Nothing outside 1..99, where there is no price to strike through.
    static std::optional<Decimal> PriceBeforeDiscount(Decimal localPrice, int discount);
    // The struck-through price text for a product sold at `discount` percent off; empty outside 1..99.
    static std::string FormatPriceBeforeDiscount(const IAPData& data, int discount);
    // The store's title without the app's name in parentheses: "Gems (Velmora)" gives "Gems".
    static std::string CutTitle(std::string_view title);
    // The name that the game gives a product in the player's language: "Packs/<id>", or for an id that ends in a
    // number, "Packs/<the rest>" with that number as COUNT and as the restaurant of REST_NAME ("starter_welcome_6" is
    // "Welcome to Seafood Shack"). Empty for a product that the terms do not name.
    static std::string ProductTitle(std::string_view productId);
    // Whether every character of the text is drawn by the packed fonts, or draws nothing.
    static bool FontsDraw(std::string_view text);
};
