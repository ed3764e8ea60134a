/*
 * Opens a single template without going through the game's boot. Sample objects register an action
 * under a template path, and Open runs that action, or shows the template bare when there is none.
 * SkipBoot comes before either, as it replaces the boot scene and loads the common data and
 * bundles.
 */
#include "drive/sample.h"

#include "app/boot/game_start_point.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/files/file_service.h"
#include "data/config/game_config_manager.h"
#include "drive/player.h"
#include "drive/script.h"
#include "foundation/scenes/scene_name.h"
#include "ui/popups/popup_manager.h"

namespace drive {
namespace {

constexpr float kOpeningSeconds = 1;

// Built on first use, so that a Sample constructed during static initialisation finds the map
// ready.
std::map<std::string, Action>& Samples() {
    static std::map<std::string, Action> samples;
    return samples;
}

void LoadGameData() {
    FileService::Instance()->FetchRemoteFileMetas(nullptr);
    FileService::Instance()->LoadOldEcoDefines();
    FileService::Instance()->LoadInBuildFileMetas();
    GameConfigManager::Instance()->Init();
    // Shared with the callback, which may still run after a timed-out wait has thrown and left
    // this function.
    const auto loaded = std::make_shared<bool>();
    AssetBundleLoader::Instance()->LoadAllAssetCommon([loaded] { *loaded = true; });
    if (!RunUntil([&] { return *loaded; })) throw Failure("the common bundles did not load");
}

void OpenWithoutData(const std::string& templatePath) {
    if (Templates::Load(templatePath)->FindComponent<UIPopWindows>()) {
        PopupManager::Open(templatePath);
    } else {
        PopupManager::Instance()->LoadInResources(templatePath)->SetActive(true);
    }
}

const Step kOpen("open", "TEMPLATE", [](const Arguments& args) {
    Open(args.Word(0));
    RunFor(kOpeningSeconds);
});

}  // namespace

Sample::Sample(std::string templatePath, Action show) {
    // A second sample for the same path replaces the first.
    Samples()[std::move(templatePath)] = show;
}

std::vector<std::string> Sample::TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, show] : Samples()) paths.push_back(path);
    return paths;
}

void SkipBoot() {
    const std::string& scene = Scenes::ActiveName();
    // In any other scene the boot is already past, so calling this again does nothing.
    if (!scene.empty() && scene != SceneName::SCENE_DOWNLOAD_DATA && scene != SceneName::SCENE_START_GAME) return;
    // Or it would go on to the map or the first level.
    if (const Ref<GameStartPoint> boot = GameStartPoint::Instance()) Destroy(boot->node());
    Templates::Define("Scenes/Plain", R"(<Node><Canvas><Image sprite="loading/backdrop"/></Canvas></Node>)");
    Scenes::Load("Plain");
    RunFrames();
    LoadGameData();
}

Node& Open(const std::string& templatePath) {
    if (!Templates::Exists(templatePath)) throw Failure(Format("there is no template {}", templatePath));
    SkipBoot();
    if (const auto sample = Samples().find(templatePath); sample != Samples().end()) {
        sample->second();
    } else {
        OpenWithoutData(templatePath);
    }
    RunFrames();
    // Looked up by the name of the template's root node, which need not equal the path. Throws
    // when the sample left no such node.
    return Find(Templates::Load(templatePath)->Name());
}

}  // namespace drive
