#pragma once

#include "engine/engine.h"

// The player's name and avatar, and their copy on the server.
class ProfileManager {
public:
    static bool IsUserChangedName();
    static bool NeedShowChangeProfile2();
    static void SetHaveShowPopup(bool shown);
    static void PushProfileData(const std::string& inputName, int avatarId, const std::string& avatarUrl,
                                const Action& onSuccess = {}, const Action& onError = {});
    static void NeedCheckAndDoRetryPush();
};
