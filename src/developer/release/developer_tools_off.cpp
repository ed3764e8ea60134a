// A player's build has no developer tools: every question that the game asks of them answers as a build without them
// would, and a level-data error still stops the operation that met it.

#include "developer/cheats/cheat.h"
#include "developer/cheats/cheat_manager.h"
#include "developer/debug/debug_go.h"
#include "developer/debug/hero.h"
#include "developer/overlays/measure_displayer.h"
#include "developer/panel/cheat_restaurant_manager.h"
#include "developer/panel/zanfor_cheat_manager.h"
#include "level/play/gameplay_manager.h"

namespace Vostrel {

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

}  // namespace Vostrel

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

void CheatRestaurantManager::SetRestaurantChoose(int idRes, const std::string&) {
    idResChoose = idRes;
}

namespace Gameplay {

void ZanforCheatManager::ShowErrMsgCanvas(const std::string& log) {
    throw Error(Format("[{}, R: {}, L: {}, C: {}]\n\n{}", DateTime::Now().ToString("HH:mm"),
                       GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel, GameplayManager::CurrentClass,
                       log));
}
void ZanforCheatManager::ClearErrMsgCanvas() {}
void ZanforCheatManager::CopyOrdersLog() {}

}  // namespace Gameplay

// The settings object and the runner are never made in this build; the game only asks whether they are there.
COMPONENT_FIELDS(Hero);
COMPONENT_FIELDS(DebugGo);

bool Hero::LogChangeSpineState() {
    return false;
}

void MeasureDisplayer::Add(const std::string&) {}
