// A player's build has no developer tools: every question that the game asks of them answers as a build without them
// would.

#include "developer/cheats/cheat.h"
#include "developer/cheats/cheat_manager.h"
#include "developer/debug/hero.h"
#include "developer/panel/cheat_restaurant_manager.h"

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

// The settings object is never made in this build; the game only asks whether it is there.
COMPONENT_FIELDS(Hero);

bool Hero::LogChangeSpineState() {
    return false;
}
