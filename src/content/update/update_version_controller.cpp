/*
 * Decides whether the player is asked to update, and shows the native alert. NeedUpdateVersion
 * reads the remote configuration, looks up the entry for the installed version, checks the player
 * against it and, for an optional prompt, counts the check in the saved preferences. The answer to
 * the alert leads to the store, to a save choice that was put off, or on to the map.
 * UpdateConfigure is shared with the update window, which takes its text from it.
 */
#include "content/update/update_version_controller.h"

#include "content/bundles/asset_bundle_define.h"
#include "content/files/file_service.h"
#include "data/remote/firebase_controller.h"
#include "engine/io/settings.h"
#include "foundation/time/date_time_utils.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "ui/audio/audio_controller.h"
#include "ui/i18n/i18n_extension.h"

namespace {

constexpr const char* kCheckCountKey = "KeySaveSession";
constexpr const char* kResetDayKey = "KeySaveDay";

const std::string& AppVersion() {
    return platform::Device::Get().Info().appVersion;
}

// The list of prompted versions stays as it was, so a broken configuration forces nobody by itself.
void UseFallbackTexts(std::optional<UpdateVersionConfigure>& configure) {
    if (!configure) configure.emplace();
    configure->version = "1.0";
    configure->content = "Please update new version.";
    configure->force_update = "YES";
}

void ReadRemoteConfigure(std::optional<UpdateVersionConfigure>& configure) {
    const std::string text =
        FirebaseController::GetRemoteConfigValue(UpdateVersionController::GetKeyRemoteUpdate()).value_or("");
    try {
        // A blank value is read as JSON null, which leaves no configuration, so NeedUpdateVersion
        // finds no entry and shows nothing.
        configure = ParseJson<std::optional<UpdateVersionConfigure>>(Strings::IsBlank(text) ? "null" : text);
    } catch (const JsonError&) {
        UseFallbackTexts(configure);
    }
}

bool IsMeantForPlayer(const UpdateVersion& entry) {
    // The null test has to come first, since the other two look inside the list.
    return entry.lstUserid && (entry.lstUserid->empty() || Contains(*entry.lstUserid, DataLoginUtils::SyncUserId()));
}

// Counts this check, and tells whether the optional prompt is due.
bool CountCheck(const UpdateVersion& entry) {
    int count = Prefs::GetInt(kCheckCountKey);
    Prefs::SetInt(kCheckCountKey, count + 1);
    const std::string today = DateTimeUtils::ToStringFormatExact(DateTime::Today());
    if (count == 0) {
        Prefs::SetString(kResetDayKey, today);
        return true;
    }
    // A new day makes this check the first of a new count. With numSession 3 it stays silent, and
    // the prompt is due at the fourth check of that day.
    if (entry.resetSession != 0 && Prefs::GetString(kResetDayKey) != today) {
        count = 1;
        Prefs::SetInt(kCheckCountKey, 1);
        Prefs::SetString(kResetDayKey, today);
    }
    if (count < entry.numSession) return false;
    Prefs::SetInt(kCheckCountKey, 1);
    return true;
}

platform::Dialog MakeAlert(const std::string& offeredVersion) {
    const I18nParams params = {{"VERSION", offeredVersion}};
    const std::string ownTerm = "UpdateVersionContent/content_update_" + AppVersion();
    std::string message = I18nExtension::GetTextI18n(ownTerm, params);
    // A result equal to the term is taken to mean that this app version has no text of its own.
    // Version 1.2.0 asks for content_update_1.2.0 first and then for the default.
    if (message == ownTerm) message = I18nExtension::GetTextI18n("UpdateVersionContent/content_update_default", params);
    return {.title = I18nExtension::GetTextI18n("UpdateVersionContent/titleUpdate"),
            .message = message,
            .positive = I18nExtension::GetTextI18n("UpdateVersionContent/txtUpdate"),
            .cancelable = false};
}

// A part that is no number counts as 0, so 1.10 gives 1 and 10, and 1.x gives 1 and 0.
std::vector<int> VersionParts(const std::string& version) {
    std::vector<int> parts;
    for (const std::string& part : Strings::Split(version, '.')) {
        parts.push_back(Strings::TryParseInt(part).value_or(0));
    }
    return parts;
}

}  // namespace

bool UpdateVersionController::NeedUpdateVersion() {
    ReadRemoteConfigure(UpdateConfigure);
    // The entry lies inside UpdateConfigure, so the configuration must not be replaced while the
    // entry is in use.
    const UpdateVersion* entry = UpdateConfigure ? FindVersionCurrent(UpdateConfigure->lstVersionShow) : nullptr;
    if (!entry || !IsMeantForPlayer(*entry)) return false;

    // The entry's own flag decides here. The flag of the whole configuration is what the update
    // window reads for its Later button.
    const bool isForced = entry->force_update == "YES";
    // A forced prompt skips CountCheck and so leaves the saved count alone.
    if (!isForced && !CountCheck(*entry)) return false;
    try {
        (isForced ? ShowNativeForceUpdate : ShowNativeUpdate)(UpdateConfigure->version);
        return true;
    } catch (const std::exception& error) {
        // If the alert cannot be shown, the result is false, and the caller does not wait for an
        // answer that would never come.
        Log::Error(error.what());
        return false;
    }
}

void UpdateVersionController::ShowNativeForceUpdate(const std::string& strVersion) {
    platform::Dialogs::Show(MakeAlert(strVersion), [strVersion](const platform::DialogAnswer& answer) {
        if (answer.Accepted()) GoToStore();
        // Shown again after any answer, so a player who returns from the store meets the alert
        // again. No path from here leads to the map.
        ShowNativeForceUpdate(strVersion);
    });
}

void UpdateVersionController::ShowNativeUpdate(const std::string& strVersion) {
    platform::Dialog alert = MakeAlert(strVersion);
    alert.negative = I18nExtension::GetTextI18n("UpdateVersionContent/txtNextTime");
    platform::Dialogs::Show(alert, [strVersion](const platform::DialogAnswer& answer) {
        if (answer.Accepted()) {
            GoToStore();
            // Opening the store does not settle an optional prompt: it comes back until the player
            // declines it.
            ShowNativeUpdate(strVersion);
        } else if (!RunDeferredDataChoice()) {
            GoOnToMap();
        }
    });
}

void UpdateVersionController::GoOnToMap() {
    if (goOnToMap) goOnToMap();
}

const UpdateVersion* UpdateVersionController::FindVersionCurrent(const std::vector<UpdateVersion>& versions) {
    return FindIf(versions, [](const UpdateVersion& entry) { return entry.version == AppVersion(); });
}

void UpdateVersionController::ParseVersionConfigure() {
    constexpr const char* kFileId = AssetBundleDefine::FILE_VERSION_CONFIGURE;
    try {
        // Without a stored version of the table, UpdateConfigure keeps the value it has. A table
        // that loads as null clears it.
        if (FileService::Instance()->GetVersionInDevice(kFileId) <= 0) return;
        const auto table = FileService::LoadJsonFile<UpdateVersionConfigure>(kFileId);
        UpdateConfigure = table ? std::optional(*table) : std::nullopt;
    } catch (const std::exception& error) {
        UseFallbackTexts(UpdateConfigure);
        Log::Error(Format("ParseVersionConfigure {}", error.what()));
    }
}

bool UpdateVersionController::compareString(const std::string& oldVersion, const std::string& newVersion) {
    // Compares number by number, so 1.9 is below 1.10, which a comparison of the texts would turn
    // round. Equal versions give false, and 1.0 is below 1.0.0 because it has fewer parts.
    return VersionParts(oldVersion) < VersionParts(newVersion);
}

void UpdateVersionController::StopMusic() {
    if (const Ref<AudioController> audio = AudioController::Instance()) audio->StopMusic();
}

void UpdateVersionController::GoToStore() {
    StopMusic();
    platform::Device::Get().OpenUrl(Settings::Get(URL_UPDATE));
}

bool UpdateVersionController::RunDeferredDataChoice() {
    const Ref<APIServerManager> server = APIServerManager::Instance();
    // False tells the caller to go on to the map itself. After true, the choice between saves has
    // taken over.
    if (!server || !server->doChooseDataCb) return false;
    server->InvokeDoChooseData();
    return true;
}
