// The developer build's answers to what shipped code asks of the tools.

#include "foundation/diagnostics/developer_seam.h"

#include "developer/cheats/cheat.h"
#include "developer/cheats/cheat_manager.h"
#include "developer/debug/debug_go.h"
#include "developer/debug/hero.h"
#include "developer/developer_tools.h"
#include "developer/overlays/log_man.h"
#include "developer/overlays/measure_displayer.h"
#include "developer/overlays/stats_man.h"
#include "developer/panel/cheat_restaurant_manager.h"
#include "developer/panel/zanfor_cheat_manager.h"

namespace DeveloperSeam {

bool IsDebugRun() {
    return DebugGo::IsInstanced();
}

// A levelCheat of any value replaces the caller's level, 0 included; `otherwise` comes back only
// when no DebugGo is instanced.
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

// Without a panel the message is dropped. Text and canvas are guarded one by one, so a panel with
// just one of them still does its part, and the text is set first so that the canvas appears with
// the new message.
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

// The spine state switch is answered before the instance check because it comes from a static
// function of Hero. Every other switch is off as long as there is no Hero.
bool IsSet(Switch which) {
    if (which == Switch::LogChangeSpineState) return Hero::LogChangeSpineState();
    if (!Hero::IsInstanced()) return false;
    const Ref<Hero> hero = Hero::Instance();
    switch (which) {
        case Switch::LogDataRow:
            return hero->logDataRow;
        case Switch::LogTimer:
            return hero->logTimer;
        case Switch::LogSetupSpineTimescale:
            return hero->logSetupSpineTimescale;
        case Switch::LogTutorial:
            return hero->logTutorial;
        case Switch::LogUpgradeIndex:
            return hero->logUpgradeIndex;
        case Switch::LogFireCustomers:
            return hero->logFireCus;
        case Switch::LogOrders:
            return hero->logOrders;
        case Switch::UnlockRestaurants:
            return hero->cheatUnlockRest;
        case Switch::ForceAdsBoosters:
            return hero->forceAdsMode_DynamicOffersRecommendedBoosters;
        // Answered above and listed only to give the enumerator a case; the break leads to the
        // false at the end.
        case Switch::LogChangeSpineState:
            break;
    }
    return false;
}

// Hero holds one item name and one rule index for each kind, and both must match. With the name
// "Pan" and index 2 set for a kind, rule 2 of "Pan" is traced, but neither its rule 1 nor rule 2
// of another item.
bool TracesRule(TracedRule kind, const std::string& itemName, int ruleIndex) {
    const Hero* hero = Hero::Instance();
    if (!hero) return false;
    switch (kind) {
        case TracedRule::InteractToChangeState:
            return hero->interactToChangeStateItemName == itemName &&
                   hero->interactToChangeStateElementIndex == ruleIndex;
        case TracedRule::InteractToCreateOtherItem:
            return hero->interactToCreateOtherItemName == itemName &&
                   hero->interactToCreateOtherItemElementIndex == ruleIndex;
        case TracedRule::ChangeStateToChangeState:
            return hero->changeStateToChangeStateItemName == itemName &&
                   hero->changeStateToChangeStateElementIndex == ruleIndex;
        case TracedRule::CreateOtherItem:
            return hero->createOtherItemWhenChangeSpineStateItemName == itemName &&
                   hero->createOtherItemWhenChangeSpineStateItemNameElementIndex == ruleIndex;
    }
    return false;
}

bool IsUnlockedForDebug(const std::string& itemName) {
    return Hero::IsInstanced() && Hero::Instance()->unlockedDebugItemName == itemName;
}

// An empty string stands for no override, so a caller can't tell a missing Hero from one whose
// overrideOrder is empty.
std::string OrderOverride() {
    const Ref<Hero> hero = Hero::Instance();
    return hero ? hero->overrideOrder : std::string();
}

// Gives nullopt without a Hero or at USELESS, which leaves the decision to the caller. Otherwise
// the field is turned round, because it says "not finished": FALSE gives true, and any other value
// gives false.
std::optional<bool> TutorialFinishedOverride() {
    if (const Ref<Hero> hero = Hero::Instance(); hero && hero->notFinishedTutorial != Vostrel::BOOL_EXTRA::USELESS) {
        return hero->notFinishedTutorial == Vostrel::BOOL_EXTRA::FALSE;
    }
    return std::nullopt;
}

bool IsOverrideSet(CHEAT_TAG tag) {
    return CheatManager::IsActive(tag);
}
// The type of the fallback picks the overload. A double such as 0.5 fits int and float equally
// well and does not compile, so write 0.5f; a string literal goes to the std::string overload.
int OverrideOr(CHEAT_TAG tag, int fallback) {
    return CheatManager::GetValue(tag, fallback);
}
float OverrideOr(CHEAT_TAG tag, float fallback) {
    return CheatManager::GetValue(tag, fallback);
}
std::string OverrideOr(CHEAT_TAG tag, const std::string& fallback) {
    return CheatManager::GetValue(tag, fallback);
}
bool HasOverrides() {
    return CheatManager::IsInstanced();
}
// Switches are looked up in Cheat by a text key, apart from the CHEAT_TAG values that are asked of
// CheatManager.
bool IsSwitchOn(const std::string& key) {
    return Cheat::Get(key);
}
int SwitchOr(const std::string& key, int fallback) {
    return Cheat::Get(key, fallback);
}

void ChooseRestaurant(int restaurantId, const std::string& name) {
    CheatRestaurantManager::SetRestaurantChoose(restaurantId, name);
}
int ChosenRestaurant() {
    return CheatRestaurantManager::idResChoose;
}
int ResetRestaurant() {
    return CheatRestaurantManager::idResReSet;
}
bool DesignerDownloadWaits() {
    return CheatRestaurantManager::hasDownloadRes;
}
// Lowers the flag behind DesignerDownloadWaits. Asking does not lower it, so the answer stays true
// until someone does.
void ForgetDesignerDownload() {
    CheatRestaurantManager::hasDownloadRes = false;
}
void EndDesignerPlay() {
    CheatRestaurantManager::isPlayCheat = false;
}

void StartTools() {
    DeveloperTools::Start();
}
bool PanelWanted() {
    return DeveloperTools::PanelWanted();
}
bool CloseByBackKey() {
    return DeveloperTools::CloseByBackKey();
}
void SetTester(bool tester) {
    DeveloperTools::tester = tester;
}
bool IsTester() {
    return DeveloperTools::tester;
}
bool IsPanelShowing() {
    return Gameplay::ZanforCheatManager::IsShowing();
}
void SetPanelShowing(bool show) {
    Gameplay::ZanforCheatManager::SetIsShowing(show);
}
// An existing LogMan is reused wherever it sits, and `owner` gets a new one only when there is
// none. Either way it is switched on.
void KeepLogsOn(Node& owner) {
    const Ref<Vostrel::LogMan> log = Vostrel::LogMan::Instance();
    (log ? log : owner.AddComponent<Vostrel::LogMan>())->SetIsActive(true);
}
bool HasStatsOverlay() {
    return static_cast<bool>(Scenes::FindComponent<Vostrel::StatsMan>());
}
// Adds without looking for one that exists, so HasStatsOverlay has to be asked first to keep a
// single overlay. `to` must not be null.
void AddStatsOverlay(const Ref<Node>& to) {
    to->AddComponent<Vostrel::StatsMan>();
}

}  // namespace DeveloperSeam
