/*
 * Passes text and bytes on to DataCipher, with the default pass phrase taken from the settings at
 * each call. The random pair puts a prefix before the plain text and drops it again after
 * deciphering, so both sides must agree on GetSaltLength.
 */
#include "data/cipher/encrypt_utils.h"

#include "engine/io/crypto.h"
#include "engine/io/settings.h"

std::string EncryptUtils::DEFAULT_ENCRYPTED_PASSWORD() {
    return Settings::Get("data_pass_phrase");
}

std::string EncryptUtils::EncryptText(std::string_view text, std::string_view passPhrase) {
    return DataCipher::EncryptText(text, passPhrase);
}

std::string EncryptUtils::EncryptStringDefault(std::string_view text) {
    return EncryptText(text, DEFAULT_ENCRYPTED_PASSWORD());
}

std::string EncryptUtils::AES_Encrypt(std::string_view bytes, std::string_view keyMaterial) {
    return DataCipher::EncryptBytes(bytes, keyMaterial);
}

std::string EncryptUtils::DecryptText(std::string_view text, std::string_view passPhrase) {
    return DataCipher::DecryptText(text, passPhrase);
}

std::string EncryptUtils::DecryptStringDefault(std::string_view text) {
    return DecryptText(text, DEFAULT_ENCRYPTED_PASSWORD());
}

std::string EncryptUtils::AES_Decrypt(std::string_view bytes, std::string_view keyMaterial) {
    return DataCipher::DecryptBytes(bytes, keyMaterial);
}

std::string EncryptUtils::EncryptStringRandom(std::string_view text, std::string_view passPhrase) {
    // The prefix is enciphered together with the text, so it has to be removed after deciphering
    // and not before.
    return EncryptText(GetRandomBytes().append(text), passPhrase);
}

std::string EncryptUtils::DecryptStringRandom(std::string_view text, std::string_view passPhrase) {
    const std::string plain = DecryptText(text, passPhrase);
    // With a prefix of 8, a plain text of 5 is refused here, while one of exactly 8 gives an empty
    // string.
    if (Count(plain) < GetSaltLength()) throw CryptoError("The text is shorter than its random prefix");
    return plain.substr(GetSaltLength());
}

std::string EncryptUtils::GetRandomBytes() {
    return Crypto::RandomBytes(GetSaltLength());
}
