#pragma once

// Unicode's general categories, beyond those that Strings knows.
namespace engine::Unicode {

// Category C: control, format, surrogate, private use and unassigned.
bool IsOther(char32_t c);
// Category So, which holds most emoji.
bool IsOtherSymbol(char32_t c);

}  // namespace engine::Unicode
