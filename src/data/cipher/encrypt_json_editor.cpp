/*
 * Converts JSON files between plain and enciphered text with the default pass phrase. The built-in
 * folders are rewritten in place, while the listed files are read from their paths and written to
 * a separate folder for each direction.
 */
#include "data/cipher/encrypt_json_editor.h"

#include "data/cipher/encrypt_utils.h"
#include "engine/io/files.h"

COMPONENT_FIELDS(EncryptJsonEditor, listJsonFiles);

namespace {

void WriteConverted(const std::vector<std::string>& files, std::string_view folder,
                    std::string (*convert)(std::string_view)) {
    for (const std::string& file : files) {
        // Only the file's name is kept: data/a/menu.json is written to
        // Json_Files/encrypt/menu.json.
        Files::Write(Format("Json_Files/{}/{}.json", folder, Files::FileNameWithoutExtension(file)),
                     convert(Files::Read(file)));
    }
}

}  // namespace

void EncryptJsonEditor::EncyrptRestaurantFolder() {
    for (const std::string& folder : Files::ListFolders(Resources::FilePath("encrypt_res"))) {
        for (const std::string& file : Files::List(folder)) {
            // Expects plain files, as a second run would encipher the enciphered text again.
            if (file.ends_with(".json")) Files::Write(file, EncryptUtils::EncryptStringDefault(Files::Read(file)));
        }
    }
}

void EncryptJsonEditor::Encrypt() const {
    WriteConverted(listJsonFiles, "encrypt", EncryptUtils::EncryptStringDefault);
}

void EncryptJsonEditor::Decrypt() const {
    WriteConverted(listJsonFiles, "decrypt", EncryptUtils::DecryptStringDefault);
}

bool EncryptJsonEditor::IsBase64Encoded(std::string_view str) {
    try {
        Strings::FromBase64(str);
    } catch (const std::invalid_argument&) {
        return false;
    }
    // Spaces do not count towards the length, which must be a multiple of four: 8 characters pass,
    // 7 do not.
    return Strings::Replace(str, " ", "").size() % 4 == 0;
}

std::string EncryptJsonEditor::GetStreammingAssetRestaurantPath() {
    return Format("Assets/StreamingAssets/{0}/Restaurants", "Android");
}
