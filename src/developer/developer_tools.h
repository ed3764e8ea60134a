#pragma once

// What a developer build adds at start: the managers of the cheat values, the timings and the console. The cheat panel
// itself shows unless the developer switched it off, or the setting "developer_cheat_panel" (off for scripted runs).
namespace DeveloperTools {

void Start();
bool PanelWanted();
// The back key closes an open page of the cheat panel before anything else; true when it closed one.
bool CloseByBackKey();

}  // namespace DeveloperTools
