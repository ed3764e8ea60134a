#include "foundation/utilities/device.h"

#include "engine/io/settings.h"
#include "foundation/device/fps_counter.h"
#include "foundation/diagnostics/developer_seam.h"
#include "platform/device.h"

namespace Vostrel::Utilities {
namespace {

template <class Overlay>
void AddOverlay(std::string ownNodeName) {
    if (Scenes::FindComponent<Overlay>()) return;
    const Ref<Node> managers = Scenes::FindNode("Managers");
    (managers ? managers : Node::Create(std::move(ownNodeName)))->AddComponent<Overlay>();
}

}  // namespace

std::vector<std::string> DEBUG_DEVICES() {
    return Settings::GetList("debug_devices");
}

bool IsDebugDevice() {
    return Contains(DEBUG_DEVICES(), platform::Device::Get().Info().uniqueId);
}

float ScreenRatio(bool ignorePortrait) {
    const Vec2 size = Screen::Size();
    return ignorePortrait && size.y > size.x ? size.y / size.x : size.x / size.y;
}

std::string Clipboard() {
    return platform::Device::Get().Clipboard();
}

void SetClipboard(std::string_view text) {
    platform::Device::Get().SetClipboard(text);
}

void CreateFPSShower() {
    AddOverlay<FPSCounter>("FPS Shower");
}

void CreateStatsShower() {
#if VELMORA_DEVELOPER_TOOLS
    if (DeveloperSeam::HasStatsOverlay()) return;
    const Ref<Node> managers = Scenes::FindNode("Managers");
    DeveloperSeam::AddStatsOverlay(managers ? managers : Node::Create("Stats Shower"));
#endif
}

}  // namespace Vostrel::Utilities
