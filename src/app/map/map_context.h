#pragma once

#include "data/config/level_configure.h"
#include "engine/engine.h"

class DataManagerBase;
class UIPopWindows;
struct TableGlobal;

// What the map's links and buttons keep asking.
namespace MapContext {

// The restaurant on screen.
int Restaurant();
const TableGlobal& Settings();
// The save's flags of tutorials, and of everything that has no store of its own.
DataManagerBase& TutorialFlags();
DataManagerBase& CommonFlags();

// Whether that is the highest level won in the restaurant on screen.
bool IsAtLevel(const std::optional<LevelConfigure>& level);
// Also makes that tutorial the current one.
bool IsTutorialDue();

// Opens a window that goes on with `onClose`. A window that cannot be loaded never closes, so the rest of that run of
// the chain is dropped; the next run gives its links their chance again.
Ref<UIPopWindows> OpenThen(const std::string& path, const Action& onClose);

// The commonest step: opens the window if it is due and goes on when that closes, or else goes on at once.
void OpenIf(bool isDue, const std::string& path, const Action& next);
void AskForRatingIf(bool isDue, const Action& next);
// Takes the HUD's touch mask down after so many real seconds, and goes on.
void UnblockAfter(float seconds, const Action& next);

}  // namespace MapContext
