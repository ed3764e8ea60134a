/*
 * Gives names to the social category's keys, so that callers don't spell them out. Ids, names, the
 * avatar and its address go through the base store like any other value, while the tokens and the
 * authorization code go through GetSecret and SetSecret. Nothing here ties the values of one
 * account together, so linking or unlinking an account means setting each of them in turn.
 */
#pragma once

#include "data/save/data_manager_base.h"
#include "engine/engine.h"

// The linked social identity, which never leaves the device. All accounts share one avatar address.
class DataSocial : public DataManagerBase {
public:
    // With this fixed, the texts are kept under "social_s" and avatarId under "social_i", whatever
    // SetPrefix was given.
    std::string StorageKeyPrefix() const override { return "social"; }

    // The getters pass a default, so reading a missing key also stores it: after one call on a new
    // save, HasKey finds "fbId" with an empty text. Test the text for emptiness, not the key for
    // presence.
    std::string fbId() { return GetString("fbId", ""); }
    void SetFbId(const std::string& value) { SetString("fbId", value); }
    std::string fbName() { return GetString("fbName", ""); }
    void SetFbName(const std::string& value) { SetString("fbName", value); }
    std::string avatarUrl() { return GetString("avatarUrl", ""); }
    void SetAvatarUrl(const std::string& value) { SetString("avatarUrl", value); }
    std::string fbAvatarUrl() { return GetString("avatarUrl", ""); }
    void SetFbAvatarUrl(const std::string& value) { SetString("avatarUrl", value); }
    std::string googleAvatarUrl() { return GetString("avatarUrl", ""); }
    void SetGoogleAvatarUrl(const std::string& value) { SetString("avatarUrl", value); }
    std::string googleId() { return GetString("googleId", ""); }
    void SetGoogleId(const std::string& value) { SetString("googleId", value); }
    std::string googleName() { return GetString("googleName", ""); }
    void SetGoogleName(const std::string& value) { SetString("googleName", value); }
    std::string appleId() { return GetString("appleId", ""); }
    void SetAppleId(const std::string& value) { SetString("appleId", value); }
    std::string appleName() { return GetString("appleName", ""); }
    void SetAppleName(const std::string& value) { SetString("appleName", value); }
    std::string deviceId() { return GetString("deviceId", ""); }
    void SetDeviceId(const std::string& value) { SetString("deviceId", value); }
    // The built-in avatar; 0 for none.
    int avatarId() { return GetInt("avatarId", 0); }
    void SetAvatarId(int value) { SetInt("avatarId", value); }

    // These live in the platform's credential storage.
    std::string fbToken() { return GetSecret("fbToken"); }
    // An empty value erases the token.
    void SetFbToken(const std::string& value) { SetSecret("fbToken", value); }
    std::string appleToken() { return GetSecret("appleToken"); }
    void SetAppleToken(const std::string& value) { SetSecret("appleToken", value); }
    std::string googleAuthCode() { return GetSecret("googleAuthCode"); }
    void SetGoogleAuthCode(const std::string& value) { SetSecret("googleAuthCode", value); }

private:
    // The credential storage wins over a copy in the save. Reading does not move such a copy; the
    // next SetSecret for that key removes it.
    std::string GetSecret(const std::string& key);
    void SetSecret(const std::string& key, const std::string& value);
};
