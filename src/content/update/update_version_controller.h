#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// How the players of one installed version of the app are asked to update.
struct UpdateVersion {
    std::string version = "1.0";
    std::string force_update = "NO";
    // The optional prompt comes back after this many checks.
    int numSession = 3;
    // Not 0: a new day restarts the count.
    int resetSession = 0;
    // Empty for everyone, and null for nobody.
    std::optional<std::vector<int>> lstUserid = std::vector<int>();
    FIELDS(version, force_update, numSession, resetSession, lstUserid);
};

struct UpdateVersionConfigure {
    // The version on offer.
    std::string version = "1.0";
    std::string content = "New version";
    std::string force_update = "NO";
    std::vector<UpdateVersion> lstVersionShow;
    FIELDS(version, content, force_update, lstVersionShow);
};

// Asks, or forces, the player to install a newer app.
class UpdateVersionController {
public:
    static constexpr const char* REMOTE_UPDATE_VERSION_ANDROID = "REMOTE_UPDATE_VERSION_ANDROID";
    // The name of the setting that holds the address of the app's store page.
    static constexpr const char* URL_UPDATE = "store_page_url";

    // True when it shows an alert, which then decides how the start-up goes on.
    static bool NeedUpdateVersion();
    static void ShowNativeForceUpdate(const std::string& strVersion);
    static void ShowNativeUpdate(const std::string& strVersion);
    static const UpdateVersion* FindVersionCurrent(const std::vector<UpdateVersion>& versions);
    // Takes the configuration from its table in place of the remote value.
    static void ParseVersionConfigure();
    static std::string GetKeyRemoteUpdate() { return REMOTE_UPDATE_VERSION_ANDROID; }
    // Whether the new version is the higher one, part by part as numbers.
    static bool compareString(const std::string& oldVersion, const std::string& newVersion);

    // What the alerts and the update window share.
    static void StopMusic();
    static void GoToStore();
    // Runs a choice between saves that was put off for the prompt. False when none waits.
    static bool RunDeferredDataChoice();
    // Where the start-up goes on after a prompt that is put off.
    static void GoOnToMap();

    // The loading scene's handle sets this as it is made: it takes the start-up on to the map.
    static inline Action goOnToMap;

    static inline std::optional<UpdateVersionConfigure> UpdateConfigure = UpdateVersionConfigure();
    static inline const engine::FreshStart::Keep atLaunch{goOnToMap, UpdateConfigure};
};
