/*
 * Answers yes or no for a single code point by asking ICU for its general category, and keeps no
 * state.
 */
#include "engine/core/unicode.h"

#include <unicode/uchar.h>

namespace engine::Unicode {

bool IsOther(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_C_MASK) != 0;
}

bool IsOtherSymbol(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) == U_OTHER_SYMBOL;
}

}  // namespace engine::Unicode
