/*
 * Compares a file's MD5 digest with an expected one, treating an empty argument or a read error as
 * a mismatch.
 */
#include "content/download/file_verifier.h"

#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"

bool FileVerifier::IsValid(const std::string& md5Hash, const std::string& pathFile) {
    if (md5Hash.empty() || pathFile.empty()) return false;
    try {
        // The comparison is case-sensitive, so a digest with lower-case letters never matches.
        return md5Hash == GetMd5Hash(pathFile);
    } catch (const IoError&) {
        return false;
    }
}

std::string FileVerifier::GetMd5Hash(const std::string& pathFile) {
    return Strings::ToUpper(Strings::ToHex(Crypto::Md5(Files::Read(pathFile))));
}
