// The developer build's answers to what shipped code asks of the tools.

#include "foundation/diagnostics/developer_seam.h"

#include "developer/debug/debug_go.h"
#include "developer/overlays/measure_displayer.h"
#include "developer/panel/zanfor_cheat_manager.h"

namespace DeveloperSeam {

bool IsDebugRun() {
    return DebugGo::IsInstanced();
}

int ChosenLevelOr(int otherwise) {
    return DebugGo::IsInstanced() ? DebugGo::Instance()->levelCheat : otherwise;
}

bool LogsNullSprites() {
    return DebugGo::IsInstanced() && DebugGo::Instance()->logLoadSprite;
}

bool LogsGameModes() {
    const Ref<DebugGo> debug = DebugGo::Instance();
    return debug && debug->logGameModes;
}

bool HasPanel() {
    return Gameplay::ZanforCheatManager::IsInstanced();
}

void ShowLevelDataError(const std::string& message) {
    if (const Ref<Gameplay::ZanforCheatManager> panel = Gameplay::ZanforCheatManager::Instance()) {
        if (panel->errMsgCanvasText) panel->errMsgCanvasText->SetText(message);
        if (panel->errMsgCanvas) panel->errMsgCanvas->SetActive(true);
    }
}

void ClearLevelDataError() {
    if (const Ref<Gameplay::ZanforCheatManager> panel = Gameplay::ZanforCheatManager::Instance();
        panel && panel->errMsgCanvasText) {
        panel->errMsgCanvasText->SetText("");
    }
}

void ReportMeasure(const std::string& text) {
    MeasureDisplayer::Add(text);
}

}  // namespace DeveloperSeam
