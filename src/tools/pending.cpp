// Support and the developer tools are not built yet: no cheat is active and nothing is shown.

#include "level/play/gameplay_manager.h"
#include "tools/account/app_tracking_transparency_manager.h"
#include "tools/account/ui_delete_about.h"
#include "tools/cheats/cheat.h"
#include "tools/cheats/cheat_manager.h"
#include "tools/cheats/cheat_restaurant_manager.h"
#include "tools/cheats/zanfor_cheat_manager.h"
#include "tools/debug/debug_go.h"
#include "tools/debug/hero.h"
#include "tools/debug/log_man.h"
#include "tools/debug/measure_displayer.h"
#include "tools/debug/stats_man.h"
#include "tools/support/ai_help_service_manager.h"

COMPONENT_FIELDS(AIHelpServiceManager);
// IsInstanced is asked first, so a manager that is already there is reused and not doubled.
Ref<AIHelpServiceManager> AIHelpServiceManager::Instance() {
    return Base::IsInstanced() ? Base::Instance()
                               : Node::Create("AIHelpServiceManager")->AddComponent<AIHelpServiceManager>();
}
void AIHelpServiceManager::DoInit() {}
bool AIHelpServiceManager::IsEnable() {
    return false;
}
// No window opens, so the close callback runs at once and a caller that waits for it can go on.
// The two FAQ calls below do the same.
void AIHelpServiceManager::ShowConversationWithConfig() {
    onCloseAiHelpCallBack();
}
void AIHelpServiceManager::ShowFAQsWithConfig() {
    onCloseAiHelpCallBack();
}
void AIHelpServiceManager::ShowFAQsWithConfig1(const std::string&) {
    onCloseAiHelpCallBack();
}
void AIHelpServiceManager::Reset() {
    // Cleared before the event is raised, so a listener that reads the flag already sees no unread
    // replies.
    hasNewMessage = false;
    onAiHelpNewMsg.Raise();
}

bool AppTrackingTransparencyManager::CanAutoPopup() {
    return false;
}

COMPONENT_FIELDS(UIDeleteAbout);
bool UIDeleteAbout::PressedDisableCheat() {
    return false;
}

// With no fallback to return, a key reads as switched off. The overloads below hand the caller's
// fallback back unchanged, so Get("x", 5) is 5.
bool Cheat::Get(const std::string&) {
    return false;
}
int Cheat::Get(const std::string&, int fallback) {
    return fallback;
}
float Cheat::Get(const std::string&, float fallback) {
    return fallback;
}
std::string Cheat::Get(const std::string&, const std::string& fallback) {
    return fallback;
}

COMPONENT_FIELDS(CheatManager);
// Agrees with GetValue below: no tag is active, and each value is the one the caller passed in.
bool CheatManager::IsActive(CHEAT_TAG) {
    return false;
}
int CheatManager::GetValue(CHEAT_TAG, int fallback) {
    return fallback;
}
float CheatManager::GetValue(CHEAT_TAG, float fallback) {
    return fallback;
}
std::string CheatManager::GetValue(CHEAT_TAG, const std::string& fallback) {
    return fallback;
}

COMPONENT_FIELDS(CheatRestaurantManager);
// Keeps only the id, in a static field, so it works without a panel. nameResChoose is left as it
// was.
void CheatRestaurantManager::SetRestaurantChoose(int idRes, const std::string&) {
    idResChoose = idRes;
}

COMPONENT_FIELDS(ZanforCheatManager);
// At 14:05 in restaurant 3, level 12, class 2 the error starts with "[14:05, R: 3, L: 12, C: 2]",
// then comes a blank line and the log. The throw is what keeps the noreturn promise, so code after
// a call does not run.
void ZanforCheatManager::ShowErrMsgCanvas(const std::string& log) {
    using Gameplay::GameplayManager;
    throw Error(fmt::format("[{}, R: {}, L: {}, C: {}]\n\n{}", DateTime::Now().ToString("HH:mm"),
                            GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel,
                            GameplayManager::CurrentClass, log));
}
void ZanforCheatManager::ClearErrMsgCanvas() {}
void ZanforCheatManager::CopyOrdersLog() {}

COMPONENT_FIELDS(Hero);
bool Hero::LogChangeSpineState() {
    // IsInstanced guards the access, so without a Hero in the scene the answer is false.
    return IsInstanced() && Instance()->logChangeSpineState;
}

COMPONENT_FIELDS(DebugGo);

COMPONENT_FIELDS(MeasureDisplayer);
// Drops the text, so callers can add notices without asking first whether a display exists.
void MeasureDisplayer::Add(const std::string&) {}

namespace Vostrel {

COMPONENT_FIELDS(StatsMan);

}  // namespace Vostrel

COMPONENT_FIELDS(Vostrel::LogMan);
void Vostrel::LogMan::SetIsActive(bool) {}
