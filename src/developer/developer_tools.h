#pragma once

// What a developer build adds at start: the managers of the cheat values, the timings and the console. The cheat panel
// itself shows on a device that the server marks a tester's, unless the developer switched it off.
namespace DeveloperTools {

// The server's answer to the tester check.
inline bool tester = false;

void Start();
bool PanelWanted();
// The back key closes an open page of the cheat panel before anything else; true when it closed one.
bool CloseByBackKey();

}  // namespace DeveloperTools
