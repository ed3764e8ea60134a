#include "foundation/utilities/md5_utils.h"

#include "engine/engine.h"
#include "engine/io/crypto.h"

std::string Md5Utils::CreateMD5Hash(std::string_view input) {
    std::string ascii;
    for (const char32_t c : Strings::ToCodePoints(input)) {
        // One "?" for each UTF-16 unit.
        ascii.append(c > 0xFFFF ? 2 : 1, c < 128 ? static_cast<char>(c) : '?');
    }
    return Strings::ToHex(Crypto::Md5(ascii));
}
