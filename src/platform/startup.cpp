#include "platform/startup.h"

#include "engine/core/log_events.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "platform/dialogs.h"

namespace platform {
namespace {

using namespace engine;

void TellPlayer(Prefs::Trouble trouble, const std::string& file) {
    if (trouble == Prefs::Trouble::SetAside) {
        Dialogs::Show({.title = "Saved game unreadable",
                       .message = Format("Your saved game could not be read, so a new one was started. The old file "
                                         "is kept as {} in the game's data folder.",
                                         Files::FileName(file))});
    } else {
        Dialogs::Show({.title = "Cannot save",
                       .message = "Your progress cannot be saved. The disk may be full, or the game's data folder "
                                  "read-only."});
    }
}

void ReportUncaught(LogLevel level, std::string_view message) {
    if (level == LogLevel::Uncaught) CrashReports::Get().Report(message);
}

}  // namespace

void Start(const StartupOptions& options) {
    if (!options.dataFolder.empty()) Files::SetDataFolder(options.dataFolder);
    Prefs::Open();
    Settings::LoadOverrides();
    if (!options.serverUrl.empty()) Settings::Set("server_url", options.serverUrl);
    Network::SetEnabled(!options.offline);
    Device::Get().launchUrl = options.deepLink;

    Prefs::Troubled().Add(TellPlayer);
    Log::Logged().Add(ReportUncaught);
}

void Stop() {
    Prefs::Troubled().Remove(TellPlayer);
    Log::Logged().Remove(ReportUncaught);
    Prefs::Close();
}

}  // namespace platform
