// Switched-off bodies of the features in this folder that are not built yet.

#include "app/boot/game_manager.h"
#include "app/boot/game_start_point.h"
#include "app/guide/tutorial_map_manager.h"
#include "app/loading/loading_controller.h"
#include "app/loading/loading_controller2.h"
#include "app/loading/loading_time.h"
#include "app/loading/scene_loading_handle.h"
#include "app/probes/time_measure.h"
#include "app/what_new/preview_manager.h"

COMPONENT_FIELDS(GameStartPoint);
void GameStartPoint::ReadDataConfigure() {}

COMPONENT_FIELDS(GameManager);
void GameManager::ParseRemoteServerFile() {}
void GameManager::SendAPIUserQuitGame(int, const std::string&) {}
void GameManager::SendAPIUserLastLevel(int, const std::string&) {}

void TimeMeasure::Start(const std::string&) {}
int64_t TimeMeasure::End(const std::string&, const std::string&) {
    return 0;
}
std::string TimeMeasure::LogWithSinceTime(const std::string& message) {
    return message;
}

COMPONENT_FIELDS(SceneLoadingHandle);
void SceneLoadingHandle::LoadToSceneMap(bool, Action onLoaded) {
    onLoaded();
}
void SceneLoadingHandle::OnLoadScene(const std::string&) {}

COMPONENT_FIELDS(LoadingController);
void LoadingController::LoadNextScene(const std::string&, Action onHide, bool) {
    onHide();
}
void LoadingController::AllowActiveScene(Action onHide) {
    onHide();
}
void LoadingController::ShowTips(bool) {}

COMPONENT_FIELDS(LoadingController2);
void LoadingController2::LoadNextScene(const std::string&, Action onHide, bool) {
    onHide();
}
void LoadingController2::AllowActiveScene(Action onHide) {
    onHide();
}

COMPONENT_FIELDS(LoadingTime);
void LoadingTime::OnLoading(float, Action onLoadingComplete, Vec3) {
    onLoadingComplete();
}

COMPONENT_FIELDS(TutorialMapManager);
void TutorialMapManager::CheckInitTutorialBuyBoost() {}
void TutorialMapManager::ForceSaveTutorial(int, int) {}
Vec2 TutorialMapManager::GetPosBtnAds() const {
    return {};
}
std::shared_ptr<TutorialModel> TutorialMapManager::GetTutDataByKey(const std::string&) {
    return nullptr;
}
std::shared_ptr<TutorialModel> TutorialMapManager::SetFocusPosition(std::shared_ptr<TutorialModel> tutorial, Vec2,
                                                                    Vec2) {
    return tutorial;
}
void TutorialMapManager::SetDataAndActiveTut(std::shared_ptr<TutorialModel>) {}
bool TutorialMapManager::CheckHasTutByKeyTut(const std::string&) {
    return false;
}
bool TutorialMapManager::CheckHasTutByKeyTutAndNotFinish(const std::string&) {
    return false;
}
void TutorialMapManager::ActiveTutorial() {}
bool TutorialMapManager::CheckHasTutorialUpgradeReminder() {
    return false;
}
void TutorialMapManager::HideTut() {}
void TutorialMapManager::CheckInitTutorialCondition(bool) {}
void TutorialMapManager::SetFinishCurrentTut() {}
bool TutorialMapManager::IsShowTutForBoost(BOOST_TYPE) {
    return false;
}
void TutorialMapManager::ResetLastShowTut() {}

bool TutorialMapManager::CheckHasTutorialCombo() {
    return false;
}
bool TutorialMapManager::CheckHasTutorialHappyHand() {
    return false;
}
bool TutorialMapManager::CheckHasTutorialByLevel(LocationTutorial, int, int) {
    return false;
}

bool TutorialMapManager::IsShowingTut() {
    return false;
}
bool TutorialMapManager::IsShowingUpgradeDeliveryTut() {
    return false;
}
bool TutorialMapManager::CheckHasTutorialUnlockAchi() {
    return false;
}
bool TutorialMapManager::CheckHasTutRecommendKeyLevel() {
    return false;
}
bool TutorialMapManager::CheckHasTutorialFullPiggy() {
    return false;
}
void TutorialMapManager::SetNextStepAction(Action) {}
Action TutorialMapManager::CheckTutBuyBoostMoneyMaker(const Action& next) {
    return next;
}
Action TutorialMapManager::CheckTutBuyBoostTeflon(const Action& next) {
    return next;
}
Action TutorialMapManager::CheckTutBuyFlashFry(const Action& next) {
    return next;
}
Action TutorialMapManager::CheckTutBuyCombo(const Action& next) {
    return next;
}
Action TutorialMapManager::CheckTutBuyHappyHand(const Action& next) {
    return next;
}

void GameManager::FetchRemoteServerFile() {}
void GameManager::ResetDeepLinkData() {
    deepLinkAction = DEEP_LINK_ACTION::NONE;
}

bool PreviewManager::IsShowUIPreview() {
    return false;
}
