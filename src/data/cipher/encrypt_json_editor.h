#pragma once

#include "engine/engine.h"

// A developer's object that enciphers and deciphers data files by hand.
class EncryptJsonEditor : public Component {
    COMPONENT(EncryptJsonEditor, Component);

    // Enciphers in place the JSON files of every folder in the built-in "encrypt_res".
    static void EncyrptRestaurantFolder();
    // Both write under "Json_Files" in the working folder.
    void Encrypt() const;
    void Decrypt() const;
    static bool IsBase64Encoded(std::string_view str);
    static std::string GetStreammingAssetRestaurantPath();

    std::vector<std::string> listJsonFiles;  // Paths.
};
