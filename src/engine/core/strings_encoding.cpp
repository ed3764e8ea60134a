/*
 * Turns raw bytes into Base64, hexadecimal or percent-escaped text and back. Base64 runs through a
 * small bit buffer in both directions, while the hexadecimal and URL decoders share HexByteAt.
 * Broken Base64 or hexadecimal throws, whereas a broken URL escape is copied through.
 */
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"

namespace engine::Strings {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789abcdef";

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// These give -1 for a character that is no digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    return c == '/' ? 63 : -1;
}

// Gives nothing when fewer than two characters are left or either is no digit, so callers may pass
// a position at or past the end.
std::optional<char> HexByteAt(std::string_view text, size_t position) {
    if (position + 2 > text.size()) return {};
    const int high = HexValue(text[position]);
    const int low = HexValue(text[position + 1]);
    if (high < 0 || low < 0) return {};
    return static_cast<char>(high * 16 + low);
}

}  // namespace

// Collects bits and writes a digit for every six. The single byte "M" (77) gives 77 >> 2 = 19,
// "T", and leaves two bits. These are filled up with zeros to 16, "Q", and padding makes it
// "TQ==".
std::string ToBase64(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() / 3 * 4 + 4);
    uint32_t buffer = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        // Old bits fall off the top. At most 13 are still to be written at any time, so 32 are
        // plenty.
        buffer = buffer << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[buffer >> (bits - 6) & 63];
    }
    if (bits > 0) text += kBase64Digits[buffer << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string FromBase64(std::string_view text) {
    // Room for the most that the digits can give, so the writes through out need no check. The
    // text is cut to its real length at the end.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    char* out = bytes.data();
    uint32_t buffer = 0;
    int bits = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char c : text) {
        const int value = Base64Value(c);
        // Once a "=" has been seen, a further digit falls through to the throw.
        if (value >= 0 && padding == 0) {
            ++digits;
            buffer = buffer << 6 | static_cast<uint32_t>(value);
            bits += 6;
            // Taking off eight leaves the bits that belong to the next byte. For "TQ==" the buffer
            // holds 1232 in 12 bits, and 1232 >> 4 is 77, "M".
            if (bits >= 8) *out++ = static_cast<char>(buffer >> (bits -= 8));
        } else if (c == '=') {
            ++padding;
        } else if (!IsAsciiBlank(c)) {
            throw std::invalid_argument("The text is not valid Base64");
        }
    }
    // Padding is required: "TQ" throws. The check also rules out a lone last digit, whose six bits
    // make no byte.
    if (padding > 2 || (digits + padding) % 4 != 0) throw std::invalid_argument("The text is not valid Base64");
    bytes.resize(static_cast<size_t>(out - bytes.data()));
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += {kHexDigits[byte >> 4], kHexDigits[byte & 15]};
    return text;
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsAsciiBlank(text[i])) continue;
        // This step and the loop's own pass both digits. Blanks may stand between bytes but not
        // within one: "41 42" is "AB", while "4 1" throws.
        const std::optional<char> byte = HexByteAt(text, i++);
        if (!byte) throw std::invalid_argument("The text is not valid hexadecimal");
        bytes += *byte;
    }
    return bytes;
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The Base64 digits without "+" and "/" are just the ASCII letters and digits.
        const bool letterOrDigit = Base64Value(c) >= 0 && c != '+' && c != '/';
        if (letterOrDigit || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            // Each byte is escaped by itself, so a two-byte character becomes two escapes. The
            // cast keeps bytes above 127 from being printed as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (const std::optional<char> byte = text[i] == '%' ? HexByteAt(text, i + 1) : std::nullopt) {
            plain += *byte;
            // With the loop's own step this passes the whole escape, so the "+" that "%2B" gives
            // is not read again as a blank.
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace engine::Strings
