#include "app/start_game.h"

#include "app/built_in_settings.h"
#include "app/loading/scene_name.h"
#include "engine/io/settings.h"
#include "platform/startup.h"
#include "ui/message_box/system_dialog.h"

void StartManagers(const LaunchOptions& options) {
    Settings::SetBuiltIn(BuiltInSettings());
    platform::Start({options.dataDir, options.serverUrl, options.offline, options.deepLink});
    Scenes::Persist(*Templates::Instantiate("Managers"));
    platform::Dialogs::SetPresenter(SystemDialog::Present);
}

void StartGame(const LaunchOptions& options) {
    StartManagers(options);
    Scenes::Load(SceneName::SCENE_DOWNLOAD_DATA);
}
