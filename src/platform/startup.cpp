/*
 * Brings up and takes down the process-wide state that the game runs on: the data folder, the
 * preferences, the settings and the network switch. Start fixes the folder first, since the
 * preferences and the cleanup work inside it, and subscribes its two handlers last. Stop undoes
 * the subscriptions and closes the preferences, and it also runs as a hook of a fresh start.
 */
#include "platform/startup.h"

#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log_events.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "engine/ui/terms.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "platform/dialogs.h"

namespace platform {
namespace {

using namespace engine;

void TellPlayer(Prefs::Trouble trouble, const std::string& file) {
    const TermValues name = {{"FILE", Files::FileName(file)}};
    switch (trouble) {
        case Prefs::Trouble::SetAside:
            Dialogs::Show({.title = Terms::Translate("title_save_unreadable"),
                           .message = Terms::Translate("save_unreadable_msg", name)});
            break;
        case Prefs::Trouble::Restored: {
            // The copy's time is held as UTC ticks and is turned to local time, so that the player
            // reads it by their own clock.
            const DateTime copy = DateTime(Prefs::RestoredCopyTicks(), DateTimeKind::Utc).ToLocalTime();
            Dialogs::Show({.title = Terms::Translate("title_save_restored"),
                           .message = Terms::Translate("save_restored_msg",
                                                       {name[0], {"DATE", copy.ToString("yyyy-MM-dd HH:mm")}})});
            break;
        }
        case Prefs::Trouble::Rewritten:
            Dialogs::Show({.title = Terms::Translate("title_save_repaired"),
                           .message = Terms::Translate("save_rewritten_msg", name)});
            break;
        case Prefs::Trouble::CannotWrite:
            Dialogs::Show(
                {.title = Terms::Translate("title_cannot_save"), .message = Terms::Translate("cannot_save_msg")});
            break;
    }
}

// The handler gets log entries of other levels too, and passes on uncaught exceptions alone.
void ReportUncaught(LogLevel level, std::string_view message) {
    if (level == LogLevel::Uncaught) CrashReports::Get().Report(message);
}

// A fresh start lets the folder go as the end of the program does.
const FreshStart::Hook stop([] { Stop(); });

}  // namespace

void Start(const StartupOptions& options) {
    if (!options.dataFolder.empty()) Files::SetDataFolder(options.dataFolder);
    Prefs::Open();
    // A kill in the middle of a write leaves its temporary file, which nothing reads and which would pile up.
    Files::DeleteLeftoverWrites(Files::DataFolder());
    Settings::LoadOverrides();
    // This comes after the overrides are loaded, so an address from the command line wins over one
    // stored there.
    if (!options.serverUrl.empty()) Settings::Set("server_url", options.serverUrl);
    Network::SetEnabled(!options.offline);
    Device::Get().launchUrl = options.deepLink;

    // These are named functions rather than lambdas, because Stop has to name the same ones to
    // remove them.
    Prefs::Troubled().Add(TellPlayer);
    Log::Logged().Add(ReportUncaught);
}

void Stop() {
    Prefs::Troubled().Remove(TellPlayer);
    Log::Logged().Remove(ReportUncaught);
    Prefs::Close();
}

}  // namespace platform
