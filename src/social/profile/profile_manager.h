#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The player's name and avatar, the rules on them, and their copy on the server.
class ProfileManager {
public:
    static constexpr const char* NEED_RETRY_PUSH_KEY = "need_retry_push_profile_data";

    // Whether a feature that shows the player's name must ask for one first.
    static bool NeedShowChangeProfile();
    // The same, or a gate that is open and a name that is empty or any case of "chef"; for daily quests.
    static bool NeedShowChangeProfile2();
    static bool IsUserChangedName();
    // Not empty, 3 or more characters, no more than the table's most, and only letters, digits and blanks.
    static bool IsValidName(const std::string& name);
    static void SetHaveShowPopup(bool shown) { haveShowProfilePopup = shown; }
    static void PushProfileData(const std::string& inputName, int avatarId, const std::string& avatarUrl,
                                const Action& onSuccess = {}, const Action& onError = {});
    static void UserChangeNameCount();
    static void SetNeedRetryPushData(bool need);
    static bool NeedRetryPushProfileData();
    // Pushes an owed profile; a failure owes it again.
    static void NeedCheckAndDoRetryPush();

    static inline bool haveShowProfilePopup = false;
    static inline const engine::FreshStart::Keep atLaunch{haveShowProfilePopup};
};
