// Switched-off bodies of the features in this folder that are not built yet.

#include "data/rules/game_utils.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"

int APIItemMapSupport::GetLevelCanPlay(int) {
    return 1;
}
bool APIItemMapSupport::HasLocalResource(int) {
    return false;
}
bool APIItemMapSupport::RestCanPlayNow(int restId) {
    return restId == 1;
}
int APIItemMapSupport::GetLastRestCanPlayNow() {
    return -1;
}
bool APIItemMapSupport::CheckLevelHasKey(int, int, int) {
    return false;
}
void APIItemMapSupport::SetKeyClaimGiftUnlockRest(int) {}
std::string APIItemMapSupport::GetCurrentScene() {
    return Scenes::ActiveName();
}
void APIItemMapSupport::CacheLastLevelPlay() {}
void APIItemMapSupport::ResetCacheAutoLevel() {}
void APIItemMapSupport::CountLevelRate() {}
bool APIItemMapSupport::IsIgnoredKeyTut(int, int, int) {
    return false;
}
bool APIItemMapSupport::IsRate() {
    return false;
}
bool APIItemMapSupport::IsShowTutRate() {
    return false;
}

LevelConfigure APILevelSupport::GetLevelRecoment(int) {
    return {};
}
bool APILevelSupport::IsFirstTimePlay() {
    return false;
}
bool APILevelSupport::DontShowEndOfBoosterLevel(int, int, int) {
    return false;
}
void APILevelSupport::ResetCountUseBoost() {}

COMPONENT_FIELDS(UISelectLevel);
void UISelectLevel::CheckShowAnimGiftBox(bool, Action onDontShowGift, Callback<int>) {
    onDontShowGift();
}
void UISelectLevel::ResetLevel() {}
bool APIItemMapSupport::StayOnMap() {
    return GameUtils::InSceneMap();
}
void APILevelSupport::CountNotUseBoost() {}
