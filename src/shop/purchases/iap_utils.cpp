/*
 * Turns store prices, currency codes, titles and product ids into the texts that the shop shows. A
 * struck-through price takes the longest path: PriceBeforeDiscount checks the discount and
 * divides, then the symbol is looked up, and FormatPrice joins the two. Where data is missing, the
 * result is an empty text or the input itself. The functions keep no state between calls; they
 * read a constant symbol table, the packed fonts and the i18n terms.
 */
#include "shop/purchases/iap_utils.h"

#include "engine/render/text/font.h"
#include "shop/purchases/iap_data.h"
#include "ui/i18n/i18n_manager.h"

namespace {

// The symbols of ISO 4217 codes. Those of Arabic script end with a right-to-left mark, which draws nothing.
const IAPUtils::CurrencySymbol kCurrencies[] = {
    {"AED", "د.إ.\u200f"},  {"AFN", "؋\u200f "},    {"ALL", "Lek"},         {"AMD", "դր."},
    {"ARS", "$"},           {"AUD", "$"},           {"AZN", "man."},        {"BAM", "KM"},
    {"BDT", "৳"},           {"BGN", "лв."},         {"BHD", "د.ب.\u200f "}, {"BND", "$"},
    {"BOB", "$b"},          {"BRL", "R$"},          {"BYR", "р."},          {"BZD", "BZ$"},
    {"CAD", "$"},           {"CHF", "fr."},         {"CLP", "$"},           {"CNY", "¥"},
    {"COP", "$"},           {"CRC", "₡"},           {"CSD", "Din."},        {"CZK", "Kč"},
    {"DKK", "kr."},         {"DOP", "RD$"},         {"DZD", "DZD"},         {"EEK", "kr"},
    {"EGP", "ج.م.\u200f "}, {"ETB", "ETB"},         {"EUR", "€"},           {"GBP", "£"},
    {"GEL", "Lari"},        {"GTQ", "Q"},           {"HKD", "HK$"},         {"HNL", "L."},
    {"HRK", "kn"},          {"HUF", "Ft"},          {"IDR", "Rp"},          {"ILS", "₪"},
    {"INR", "₹"},           {"IQD", "د.ع.\u200f "}, {"IRR", "ريال\u200f "}, {"ISK", "kr."},
    {"JMD", "J$"},          {"JOD", "د.ا.\u200f "}, {"JPY", "¥"},           {"KES", "S"},
    {"KGS", "сом"},         {"KHR", "៛"},           {"KRW", "₩"},           {"KWD", "د.ك.\u200f "},
    {"KZT", "Т"},           {"LAK", "₭"},           {"LBP", "ل.ل.\u200f "}, {"LKR", "රු."},
    {"LTL", "Lt"},          {"LVL", "Ls"},          {"LYD", "د.ل.\u200f "}, {"MAD", "د.م.\u200f "},
    {"MKD", "ден."},        {"MNT", "₮"},           {"MOP", "MOP"},         {"MVR", "ރ."},
    {"MXN", "$"},           {"MYR", "RM"},          {"NIO", "N"},           {"NOK", "kr"},
    {"NPR", "रु"},           {"NZD", "$"},           {"OMR", "ر.ع.\u200f "}, {"PAB", "B/."},
    {"PEN", "S/."},         {"PHP", "PhP"},         {"PKR", "Rs"},          {"PLN", "zł"},
    {"PYG", "Gs"},          {"QAR", "ر.ق.\u200f "}, {"RON", "lei"},         {"RSD", "Din."},
    {"RUB", "р."},          {"RWF", "RWF"},         {"SAR", "ر.س.\u200f "}, {"SEK", "kr"},
    {"SGD", "$"},           {"SYP", "ل.س.\u200f "}, {"THB", "฿"},           {"TJS", "т.р."},
    {"TMT", "m."},          {"TND", "د.ت.\u200f "}, {"TRY", "TL"},          {"TTD", "TT$"},
    {"TWD", "NT$"},         {"UAH", "₴"},           {"USD", "$"},           {"UYU", "$U"},
    {"UZS", "so'm"},        {"VEF", "Bs. F."},      {"VND", "₫"},           {"XOF", "XOF"},
    {"YER", "ر.ي.\u200f "}, {"ZAR", "R"},           {"ZWL", "Z$"},
};

constexpr char32_t kRightToLeftMark = 0x200F;
// Compared with the price charged, in whole units of the local currency and not in cents.
constexpr int kWholeFrom = 1000;

}  // namespace

// The span views static storage, so a caller may keep it for the life of the program.
std::span<const IAPUtils::CurrencySymbol> IAPUtils::Currencies() {
    return kCurrencies;
}

// Scans the table for an exact, case-sensitive match: "EUR" gives "€", while "eur" and "XYZ" come
// back unchanged.
std::string IAPUtils::GetCurrencySymbol(std::string_view isoCode) {
    for (const auto& [code, symbol] : kCurrencies) {
        if (code == isoCode) return std::string(symbol);
    }
    return std::string(isoCode);
}

// Adds no blank of its own. Where a gap stands before the number, as for BHD and KWD, the blank is
// part of the table's symbol.
std::string IAPUtils::FormatPrice(std::string_view symbol, Decimal value) {
    return std::string(symbol) + FormatPriceNumber(value);
}

// 2500 at 30 percent off gives 2500 / 0.7 = 3571.43 and is cut to 3571, while 999.99 at 50 percent
// off gives 1999.98 and keeps its cents.
std::optional<Decimal> IAPUtils::PriceBeforeDiscount(Decimal localPrice, int discount) {
    // At 100 the factor would be 0 and could not divide the price; at 0 or below there is no
    // discount to undo.
    if (discount < 1 || discount > 99) return std::nullopt;
    // In single precision 80 percent gives 1 - 0.8 = 0.19999999, which seven significant digits
    // turn back into 0.2, so a price of 0.99 comes out as 4.95.
    const float factor = 1.0f - static_cast<float>(discount) / 100.0f;
    const Decimal before = localPrice / Decimal::FromFloatSignificant(factor);
    // The price charged decides, not the one derived: a price under 1000 keeps its cents however large the discount.
    return localPrice >= Decimal(kWholeFrom) ? before.Truncated() : before;
}

std::string IAPUtils::FormatPriceBeforeDiscount(const IAPData& data, int discount) {
    // The price text is only tested for being empty; the number shown is worked out from
    // localizedPrice.
    if (data.price.empty()) return {};
    const std::optional<Decimal> before = PriceBeforeDiscount(data.localizedPrice, discount);
    if (!before) return {};
    return FormatPrice(GetCurrencySymbol(data.isoCurrencyCode), *before);
}

std::string IAPUtils::CutTitle(std::string_view title) {
    // The last bracket counts, so "Gems (Big) (Velmora)" keeps "Gems (Big)". A title that starts
    // with its only bracket leaves an empty name, on which back() must not be called.
    const size_t bracket = title.rfind('(');
    if (bracket == std::string_view::npos) return std::string(title);
    std::string_view name = title.substr(0, bracket);
    // Only a blank before the bracket goes; a letter there is the name's own.
    if (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return Strings::Trim(name);
}

// Stops at the first character that its ExtraBold font lacks. ASCII is taken as drawn without
// asking a font, and an empty text counts as drawn.
bool IAPUtils::FontsDraw(std::string_view text) {
    for (const char32_t character : Strings::ToCodePoints(text)) {
        if (character < 0x80 || character == kRightToLeftMark) continue;
        if (!Font::For(character, FontWeight::ExtraBold).Has(character)) return false;
    }
    return true;
}

std::string IAPUtils::ProductTitle(std::string_view productId) {
    const std::string whole = Format("Packs/{}", productId);
    // The term for the whole id goes first, so a product whose id ends in a number can still have
    // a name of its own.
    if (I18nManager::CheckTermExist(whole)) return I18nManager::GetTextI18n(whole);
    const std::size_t cut = productId.find_last_of('_');
    if (cut == std::string_view::npos) return {};
    // For "starter_welcome_6" the number is 6 and the stem "Packs/starter_welcome". Without a
    // number or a term for the stem, the title is empty.
    const std::optional<int64_t> number = Strings::TryParseLong(productId.substr(cut + 1));
    const std::string stem = Format("Packs/{}", productId.substr(0, cut));
    if (!number || !I18nManager::CheckTermExist(stem)) return {};
    // A restaurant without a term leaves REST_NAME empty, and the title is still returned.
    const std::string restaurant = Format("REST_NAME_{}", *number);
    return I18nManager::GetTextI18n(
        stem, {{"COUNT", std::to_string(*number)},
               {"REST_NAME", I18nManager::CheckTermExist(restaurant) ? I18nManager::GetTextI18n(restaurant) : ""}});
}
