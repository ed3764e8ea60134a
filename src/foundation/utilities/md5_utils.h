#pragma once

#include <string>
#include <string_view>

namespace Md5Utils {

// 32 lower-case digits. Whatever is not ASCII counts as "?", as it does on the server.
std::string CreateMD5Hash(std::string_view input);

}  // namespace Md5Utils
