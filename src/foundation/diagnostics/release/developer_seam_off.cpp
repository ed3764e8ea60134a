// A player's build has no developer tools: every question answers as if none were there.

#include "foundation/diagnostics/developer_seam.h"

namespace DeveloperSeam {

bool IsDebugRun() {
    return false;
}
// The caller's own level comes back unchanged: 7 gives 7.
int ChosenLevelOr(int otherwise) {
    return otherwise;
}
bool LogsNullSprites() {
    return false;
}
bool LogsGameModes() {
    return false;
}
bool HasPanel() {
    return false;
}
void ShowLevelDataError(const std::string&) {}
void ClearLevelDataError() {}
void ReportMeasure(const std::string&) {}

bool IsSet(Switch) {
    return false;
}
bool TracesRule(TracedRule, const std::string&, int) {
    return false;
}
bool IsUnlockedForDebug(const std::string&) {
    return false;
}
// Empty text is the sign that no dish was set to replace the ones ordered.
std::string OrderOverride() {
    return {};
}
// No value differs from false here, since false would mean the developer had marked the tutorial
// as unfinished.
std::optional<bool> TutorialFinishedOverride() {
    return std::nullopt;
}

// Agrees with OverrideOr below, which hands the fallback back, so a caller may test first or ask
// directly and end with the same value.
bool IsOverrideSet(CHEAT_TAG) {
    return false;
}
int OverrideOr(CHEAT_TAG, int fallback) {
    return fallback;
}
float OverrideOr(CHEAT_TAG, float fallback) {
    return fallback;
}
// Returns a copy, so the result stays valid after a temporary passed as the fallback is gone.
std::string OverrideOr(CHEAT_TAG, const std::string& fallback) {
    return fallback;
}
bool HasOverrides() {
    return false;
}
bool IsSwitchOn(const std::string&) {
    return false;
}
int SwitchOr(const std::string&, int fallback) {
    return fallback;
}

namespace {
// A build without the designers' panel still remembers the restaurant that the map chose.
int chosenRestaurant = 1;
}  // namespace

// The one function here that changes state. The id is kept as given, without a range check, and
// the name is dropped.
void ChooseRestaurant(int restaurantId, const std::string&) {
    chosenRestaurant = restaurantId;
}
// Gives 1 until the first choice, and the latest id after it.
int ChosenRestaurant() {
    return chosenRestaurant;
}
int ResetRestaurant() {
    return 0;
}
bool DesignerDownloadWaits() {
    return false;
}
void ForgetDesignerDownload() {}
void EndDesignerPlay() {}

void StartTools() {}
bool PanelWanted() {
    return false;
}
// False says that no panel page took the key.
bool CloseByBackKey() {
    return false;
}
// The mark is dropped, so IsTester stays false even after SetTester(true).
void SetTester(bool) {}
bool IsTester() {
    return false;
}
bool IsPanelShowing() {
    return false;
}
// Dropped in the same way: IsPanelShowing still answers false after a call with true.
void SetPanelShowing(bool) {}
void KeepLogsOn(Node&) {}
bool HasStatsOverlay() {
    return false;
}
void AddStatsOverlay(const Ref<Node>&) {}

}  // namespace DeveloperSeam
