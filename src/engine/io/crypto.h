#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hashes and ciphers. Arguments and results are raw bytes; Strings::ToHex and ToBase64 make text of them.
namespace Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int length);

// AES in CBC mode with PKCS#7 padding; the key has 16, 24 or 32 bytes. A damaged text or a wrong key throws.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// From the system's secure generator, which no seed repeats.
std::string RandomBytes(int count);
// A random UUID in its 36-character form.
std::string NewUuid();

}  // namespace Crypto

// The cipher of the data files, shared by the packer and the game: AES-256 under a key and IV that PBKDF2 draws from
// key material and the setting "data_salt".
namespace DataCipher {

std::string EncryptBytes(std::string_view plain, std::string_view keyMaterial);
std::string DecryptBytes(std::string_view cipher, std::string_view keyMaterial);
// To and from Base64, with the SHA-256 of the pass phrase as key material.
std::string EncryptText(std::string_view plain, std::string_view passPhrase);
std::string DecryptText(std::string_view base64, std::string_view passPhrase);
// The same under the setting "data_pass_phrase".
std::string EncryptText(std::string_view plain);
std::string DecryptText(std::string_view base64);

}  // namespace DataCipher
}  // namespace engine
