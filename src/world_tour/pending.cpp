// The world tour is not built yet: it stays locked and hidden.

#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/screens/ui_world_tour.h"
#include "world_tour/screens/world_tour_button.h"
#include "world_tour/tour/world_tour_manager.h"
#include "world_tour/tour/world_tour_user_data_manager.h"
#include "world_tour/tour/world_tour_user_data_utils.h"

bool WorldTourManager::IsUnLock() {
    return false;
}
bool WorldTourManager::HasAllData() {
    return false;
}
bool WorldTourManager::CanShowHelp() {
    return false;
}
bool WorldTourManager::IsUseNewLiveSystem() {
    return false;
}
void WorldTourManager::FetchEvent(const Callback<const WorldTourData*>& onLoaded) {
    onLoaded(nullptr);
}
void WorldTourManager::FetchNewEvent() {}
void WorldTourManager::ShowPopupPlayToUnLock(const Action& chooseOkCallBack) {
    chooseOkCallBack();
}
void WorldTourManager::CheckPushNoti() {}
bool WorldTourManager::IsPlayWorldTour() {
    return isPlaying;
}
void WorldTourManager::ResetVariables() {
    isPlaying = false;
}
void WorldTourManager::OnGameWin() {}
void WorldTourManager::TrackingLevelStart() {}
std::string WorldTourManager::GetLevelTrackingFormat() {
    return {};
}

void WorldTourUserDataUtils::AddChangedKey(const std::string&, const std::string&, const Json&) {}

bool WorldTourUserDataManager::IsWaitingFetchingData() {
    return false;
}

void WorldTourHeartController::SubHeart() {}
void WorldTourHeartController::AddTimeSecondsInfinity(int) {}

COMPONENT_FIELDS(WorldTourButton);
void WorldTourButton::UpdateButtonUi() {
    SetActive(false);
}

COMPONENT_FIELDS(UIWorldTour);
void UIWorldTour::ClickChooseRest1() {}
Ref<UIWorldTour> UIWorldTour::Instance() {
    return nullptr;
}
