#include "app/start_game.h"

#include "engine/scene/scenes.h"
#include "platform/startup.h"

void StartGame(const LaunchOptions& options) {
    platform::Start({options.dataDir, options.serverUrl, options.offline, options.deepLink});
    engine::Scenes::Load("DownloadData");
}
