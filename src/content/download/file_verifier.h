#pragma once

#include <string>

// Checks a file against an MD5 digest, which is 32 hexadecimal digits in upper case.
class FileVerifier {
public:
    // False also for a file that cannot be read.
    static bool IsValid(const std::string& md5Hash, const std::string& pathFile);
    static std::string GetMd5Hash(const std::string& pathFile);
};
