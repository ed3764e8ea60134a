#pragma once

#include "engine/engine.h"
#include "foundation/diagnostics/cheat_tag.h"

// All that shipped code asks of the developer tools. A developer build answers from the tools themselves; a build
// without them answers from release/ beside this file: nothing is set, no level runs on its own, and no panel shows.
namespace DeveloperSeam {

// Whether a level runs on its own from the developer's runner, outside the map.
bool IsDebugRun();
// The level the developer chose for such a run, or `otherwise` when there is none.
int ChosenLevelOr(int otherwise);
// Whether the developer's runner asked for a log of each missing sprite, or of the game modes as a level starts.
bool LogsNullSprites();
bool LogsGameModes();
// Whether the developer panel is there.
bool HasPanel();
// Shows a level-data error's whole text on the developer panel, where there is one, and clears it again.
void ShowLevelDataError(const std::string& message);
void ClearLevelDataError();
// Adds a timing or notice to the developer's list of measures.
void ReportMeasure(const std::string& text);

// The switches of the developer's settings object that shipped code reads.
enum class Switch {
    LogDataRow,
    LogTimer,
    LogSetupSpineTimescale,
    LogTutorial,
    LogUpgradeIndex,
    LogFireCustomers,
    LogOrders,
    LogChangeSpineState,
    UnlockRestaurants,
    ForceAdsBoosters
};
bool IsSet(Switch which);
// The kinds of an item's rule that a designer can trace, and whether one rule of one item is traced.
enum class TracedRule { InteractToChangeState, InteractToCreateOtherItem, ChangeStateToChangeState, CreateOtherItem };
bool TracesRule(TracedRule kind, const std::string& itemName, int ruleIndex);
// The item that the developer unlocked for a look, the dish that takes the place of every dish ordered, and whether
// the developer said a tutorial is finished or not; empty where nothing was set.
bool IsUnlockedForDebug(const std::string& itemName);
std::string OrderOverride();
std::optional<bool> TutorialFinishedOverride();

// Whether a developer override is set for a value, and the value it forces, or `fallback` where none is.
bool IsOverrideSet(CHEAT_TAG tag);
int OverrideOr(CHEAT_TAG tag, int fallback);
float OverrideOr(CHEAT_TAG tag, float fallback);
std::string OverrideOr(CHEAT_TAG tag, const std::string& fallback);
// Whether the developer's overrides are loaded at all.
bool HasOverrides();
// A line of the developer's switch file, and its number, or `fallback` where it is absent.
bool IsSwitchOn(const std::string& key);
int SwitchOr(const std::string& key, int fallback);

// The level designers' choice on the map: the restaurant chosen, the one last reset, and whether a download waits
// for the navigation to open. Ending a designer's play clears its mark.
void ChooseRestaurant(int restaurantId, const std::string& name);
int ChosenRestaurant();
int ResetRestaurant();
bool DesignerDownloadWaits();
void ForgetDesignerDownload();
void EndDesignerPlay();

// What only a developer build calls, at start and on the back key: it makes the tools, says whether the panel is
// wanted, and lets an open page of the panel take the back key first.
void StartTools();
bool PanelWanted();
bool CloseByBackKey();
// Whether the server marked this device a tester's: only then does the account page offer the panel's switch.
void SetTester(bool tester);
bool IsTester();
// The account page's switch of the panel: whether the panel shows.
bool IsPanelShowing();
void SetPanelShowing(bool show);
// Keeps the log's errors for the panel's report, on `owner` unless something keeps them already.
void KeepLogsOn(Node& owner);
// The developer's box of frame figures: whether a scene has one, and adding one to `to`.
bool HasStatsOverlay();
void AddStatsOverlay(const Ref<Node>& to);

}  // namespace DeveloperSeam
