#pragma once

#include <string>

/// Makes the file service read other JSON for a file that ships with the game, such as "Restaurant_1/Items.json".
void ReplaceDataFile(const std::string& fileId, const std::string& json);
/// What the file service reads for it now.
std::string DataFileText(const std::string& fileId);
/// The text of the error that `work` throws, or "no error".
template <class Work>
std::string ErrorOf(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}
