/*
 * Keeps sign-in secrets in the platform's credential storage, with the save as a fallback for
 * reading.
 */
#include "data/save/data_social.h"

#include "platform/credentials.h"

std::string DataSocial::GetSecret(const std::string& key) {
    const std::string secret = platform::Credentials::Get().Read(key);
    // Earlier versions kept these in the save itself.
    return secret.empty() ? GetString(key, "") : secret;
}

void DataSocial::SetSecret(const std::string& key, const std::string& value) {
    if (value.empty()) {
        platform::Credentials::Get().Erase(key);
    } else {
        platform::Credentials::Get().Write(key, value);
    }
    // Without this, GetSecret would find the save's old copy again after a secret was erased.
    Delete(key);
}
