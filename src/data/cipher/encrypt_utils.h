#pragma once

#include "engine/engine.h"

// The cipher of the data files: Base64 of AES-256. The default pass phrase and the salt are settings, which the packer
// shares. Deciphering a damaged text throws.
class EncryptUtils {
public:
    static std::string DEFAULT_ENCRYPTED_PASSWORD();

    static std::string EncryptText(std::string_view text, std::string_view passPhrase);
    static std::string DecryptText(std::string_view text, std::string_view passPhrase);
    static std::string DecryptText(std::string_view text) { return DecryptStringDefault(text); }

    static std::string EncryptStringDefault(std::string_view text);
    static std::string EncryptStringDefault2(std::string_view text) { return EncryptStringDefault(text); }
    static std::string DecryptStringDefault(std::string_view text);
    static std::string DecryptStringEditor(std::string_view text) { return DecryptStringDefault(text); }

    static std::string AES_Encrypt(std::string_view bytes, std::string_view keyMaterial);
    static std::string AES_Decrypt(std::string_view bytes, std::string_view keyMaterial);

    // With random leading bytes, so that equal texts encipher differently.
    static std::string EncryptStringRandom(std::string_view text, std::string_view passPhrase);
    static std::string DecryptStringRandom(std::string_view text, std::string_view passPhrase);
    static std::string GetRandomBytes();
    static constexpr int GetSaltLength() { return 8; }
};
