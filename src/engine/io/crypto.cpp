/*
 * Wraps OpenSSL's hashes, key derivation and AES-CBC so that strings of raw bytes go in and come
 * out, and failures become CryptoError. Aes does both directions for Crypto and, through DataAes,
 * for DataCipher. DataAes derives a key and an IV from the caller's key material and the data_salt
 * setting, and keeps the latest pair behind a mutex. The text functions hash a pass phrase into
 * key material and carry the cipher bytes as Base64.
 */
#include "engine/io/crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>

#include <cerrno>
#include <memory>
#include <mutex>

#include "engine/core/strings.h"
#include "engine/io/settings.h"

namespace engine {
namespace {

constexpr size_t kAesBlock = 16;
constexpr size_t kDataKeySize = 32;
// Part of the key's recipe: data enciphered under another count can no longer be read.
constexpr int kDataKeyIterations = 1000;

// An empty view may hold a null pointer, which OpenSSL can take for "not given"; this hands it a
// real address instead.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Count(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Check(bool succeeded, const char* failure) {
    if (!succeeded) throw CryptoError(failure);
}

// The length comes from the algorithm: 16 bytes for MD5, 20 for SHA-1, 32 for SHA-256.
std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(static_cast<size_t>(EVP_MD_get_size(algorithm)), '\0');
    Check(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr), "Hashing failed");
    return digest;
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CryptoError("An AES key has 16, 24 or 32 bytes");
    }
}

std::string Aes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    Check(iv.size() == kAesBlock, "An AES IV has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when enciphering, so one spare block is enough.
    std::string output(input.size() + kAesBlock, '\0');
    int body = 0;
    int tail = 0;
    // The order matters, as Final writes behind what Update wrote. Enciphering 20 bytes gives a
    // body of 16 and a tail of 16; deciphering those 32 gives 16 and 4. Final fails when the
    // padding does not fit.
    Check(EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, In(key), In(iv), encrypt) &&
              EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Count(input)) &&
              EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
          "The data is damaged or the key is wrong");
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

std::string DataAes(std::string_view input, std::string_view keyMaterial, bool encrypt) {
    // Every data file shares one key, and deriving it takes longer than deciphering a table. Shared by the threads,
    // as storage of a thread's own would wait for the dynamic loader's lock on each thread's first use.
    static std::mutex mutex;
    static std::string cachedFor;
    static std::string cachedKey;
    const std::string salt = Settings::Get("data_salt");
    std::string keyAndIv;
    {
        const std::lock_guard lock(mutex);
        // A change of either the salt or the key material derives anew. The newline keeps "a" with
        // "bc" apart from "ab" with "c".
        if (const std::string source = salt + '\n' + std::string(keyMaterial); source != cachedFor) {
            cachedKey =
                Crypto::Pbkdf2Sha1(keyMaterial, Strings::FromHex(salt), kDataKeyIterations, kDataKeySize + kAesBlock);
            // Set last: if the derivation throws, the old source and the old key still match.
            cachedFor = source;
        }
        // Copied under the lock, so that the cipher work runs outside it.
        keyAndIv = cachedKey;
    }
    // The 48 derived bytes are 32 of key, which selects AES-256, then 16 of IV.
    return Aes(input, keyAndIv.substr(0, kDataKeySize), keyAndIv.substr(kDataKeySize), encrypt);
}

}  // namespace

namespace Crypto {

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(static_cast<size_t>(EVP_MD_get_size(EVP_sha256())), '\0');
    Check(HMAC(EVP_sha256(), In(key), Count(key), In(bytes), bytes.size(), Out(digest), nullptr), "Hashing failed");
    return digest;
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int length) {
    std::string key(static_cast<size_t>(length), '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Count(password), In(salt), Count(salt), iterations, length, Out(key)),
          "Key derivation failed");
    return key;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(plain, key, iv, true);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(cipher, key, iv, false);
}

std::string RandomBytes(int count) {
    std::string bytes(static_cast<size_t>(count), '\0');
    // Straight from the kernel: OpenSSL's generator would first seed itself, which cost a first launch milliseconds.
    for (size_t filled = 0; filled < bytes.size();) {
        // May give fewer bytes than asked, or be interrupted by a signal before giving any; the
        // loop asks for the rest.
        const ssize_t drawn = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (drawn < 0 && errno == EINTR) continue;
        Check(drawn > 0, "The system gave no random bytes");
        filled += static_cast<size_t>(drawn);
    }
    return bytes;
}

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    // The version (random) and the variant.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10: 0xFF turns into 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = Strings::ToHex(bytes);
    // Positions count the hyphens already put in: 13 is 12 digits and one hyphen. The groups
    // become 8-4-4-4-12.
    for (const size_t position : {8, 13, 18, 23}) text.insert(position, "-");
    return text;
}

}  // namespace Crypto

namespace DataCipher {

std::string EncryptBytes(std::string_view plain, std::string_view keyMaterial) {
    return DataAes(plain, keyMaterial, true);
}

std::string DecryptBytes(std::string_view cipher, std::string_view keyMaterial) {
    return DataAes(cipher, keyMaterial, false);
}

// The hash, not the phrase, is the key material, so DecryptBytes with the bare phrase cannot undo
// this.
std::string EncryptText(std::string_view plain, std::string_view passPhrase) {
    return Strings::ToBase64(EncryptBytes(plain, Crypto::Sha256(passPhrase)));
}

std::string DecryptText(std::string_view base64, std::string_view passPhrase) {
    return DecryptBytes(Strings::FromBase64(base64), Crypto::Sha256(passPhrase));
}

// Looks the pass phrase up on each call; text can be read back only while the setting stays the
// same.
std::string EncryptText(std::string_view plain) {
    return EncryptText(plain, Settings::Get("data_pass_phrase"));
}

std::string DecryptText(std::string_view base64) {
    return DecryptText(base64, Settings::Get("data_pass_phrase"));
}

}  // namespace DataCipher
}  // namespace engine
