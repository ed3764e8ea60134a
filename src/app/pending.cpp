// Switched-off bodies of the features in this folder that are not built yet.

#include "app/guide/tutorial_map_manager.h"
#include "app/what_new/preview_manager.h"

// The bodies below behave as if no map tutorial existed: questions are answered with false or
// null, commands do nothing, and actions that pass through come back unchanged. Callers can thus
// keep their calls in place.
COMPONENT_FIELDS(TutorialMapManager);
void TutorialMapManager::CheckInitTutorialBuyBoost() {}
void TutorialMapManager::ForceSaveTutorial(int, int) {}
// A default Vec2, which says nothing about where the button is.
Vec2 TutorialMapManager::GetPosBtnAds() const {
    return {};
}
// Agrees with CheckHasTutByKeyTut, which is false for every key. Callers must be ready for null.
std::shared_ptr<TutorialModel> TutorialMapManager::GetTutDataByKey(const std::string&) {
    return nullptr;
}
// Hands back the same pointer, null included, and ignores both positions.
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

// Code that waits for a tutorial to close is never held up.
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
// The action is neither kept nor run, so nothing essential may depend on it.
void TutorialMapManager::SetNextStepAction(Action) {}
// Returning `next` itself keeps the caller's flow going, as running the result does what was due
// anyway. An empty action here would end the flow silently. The four checks below follow the same
// rule.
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

// With no preview ever showing, callers go straight on.
bool PreviewManager::IsShowUIPreview() {
    return false;
}
