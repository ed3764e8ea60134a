/*
 * Shows the recommendation ribbons and the message bubbles of a booster toggle. When a recommended
 * booster is chosen or released, one of the CheckShowIcon methods passes the window's toggles and
 * its shared count to ReorderRibbons, which hands the ribbons out again. That window's controller
 * must be set beforehand, as it is dereferenced untested. New bubbles join the window's own list,
 * which lets a press on one lock hide the bubbles of the others.
 */
#include "level/boosters/using_pre_play_boost.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/config/table_global.h"
#include "foundation/utilities/animations.h"
#include "level/boosters/booster_notes.h"
#include "level/goal/level_goal_controller.h"
#include "level/goal/level_goal_event_controller.h"
#include "level/pause/pause_controller.h"
#include "level/play/gameplay_manager.h"
#include "level/results/ui_game_lose.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/msg_indicator_controller.h"

namespace {

// The bubble lists of the live windows that show toggles, the one that takes a new bubble first.
std::vector<BoosterNotes::Bubbles*> ScreenBubbles() {
    std::vector<BoosterNotes::Bubbles*> lists;
    const auto add = [&lists](const auto& window) {
        if (window) lists.push_back(&window->list_msg);
    };
    if (APIItemMapSupport::StayOnMap()) {
        add(LevelGoalController::Instance());
        // The event window is asked only when the usual goal window is not live, so the map gives
        // one list at most.
        if (lists.empty()) add(LevelGoalEventController::Instance());
    } else {
        add(UIGameLose::Instance());
        // The current popup may be of another kind, and add leaves out an empty result.
        add(GameplayPopupBaseController::Instance().As<PauseController>());
    }
    return lists;
}

std::string RandomRibbonTerm() {
    const std::vector<std::string>& terms = GameConfigManager::Instance()->tableGlobal->recommend_boost_text;
    // An empty table leaves no index to draw, so a fixed term stands in.
    return terms.empty() ? "recommend_boost_text1" : terms[Random::Range(0, Count(terms))];
}

}  // namespace

// Draws a random text on each call, so the wording can differ when a ribbon comes back.
void UsingPrePlayBoost::HightLight() {
    if (ribbonObject) ribbonObject->SetActive(true);
    if (hightLight) hightLight->SetActive(true);
    if (txtRibbon) txtRibbon->SetText(I18nExtension::GetTextI18n(RandomRibbonTerm()));
}

void UsingPrePlayBoost::DisableHightLight() {
    if (ribbonObject) ribbonObject->SetActive(false);
    if (hightLight) hightLight->SetActive(false);
    UpdateHandAnim(false);
}

void UsingPrePlayBoost::UpdateHandAnim(bool active) {
    // The hand invites a press, so it stays hidden on a booster that is already chosen, even if
    // active is true.
    if (handAnimation) handAnimation->SetActive(active && !isUseBoost);
}

void UsingPrePlayBoost::CheckShowIconInLevelGoal() {
    ReorderRibbons(levelGoalController->lstBoostControll, levelGoalController->numberRecomendShow);
}

void UsingPrePlayBoost::CheckShowIconInPause() {
    ReorderRibbons(pauseController->lstBoostControll, pauseController->numberRecomendShow);
}

// The one recommendation left in view wears the first ribbon; several wear their own.
void UsingPrePlayBoost::ReorderRibbons(const std::vector<Ref<UsingPrePlayBoost>>& recommended, int& numberShown) {
    // A chosen booster leaves the recommendations. With toggles of index 0 and 1 in view, choosing
    // the first lowers the count from 2 to 1, and the other takes ribbon 0, fading in because its
    // own index was not 0. If there is no other toggle, nothing is redrawn.
    if (isUseBoost) {
        DisableHightLight();
        --numberShown;
        const auto* next = FindIf(recommended, [this](const auto& toggle) { return toggle->_boostType != _boostType; });
        if (next) (*next)->ShowRecommendBG(0, (*next)->indexRecomend != 0);
        return;
    }
    HightLight();
    // The released booster is counted again first. Going from 1 to 2, each toggle gets its own
    // ribbon back, and only this one fades in, provided its index is 0. Going from 0 to 1, ribbon
    // 0 is used without a fade.
    const bool several = ++numberShown > 1;
    for (const Ref<UsingPrePlayBoost>& toggle : recommended) {
        const bool backAsFirst = toggle->_boostType == _boostType && toggle->indexRecomend == 0;
        toggle->ShowRecommendBG(several ? toggle->indexRecomend : 0, several && backAsFirst);
    }
}

void UsingPrePlayBoost::ShowRecommendBG(int index, bool playFadeAnim) {
    if (pauseController) {
        // The index must lie within the window's sprite list. The pause window changes only the
        // sprite, while the goal window also switches the material.
        imgRecomend->sprite = pauseController->lstSprRecomend.at(index);
    } else if (levelGoalController) {
        imgRecomend->sprite = levelGoalController->lstSprRecomend.at(index);
        imgRecomend->material = playFadeAnim ? levelGoalController->effectRecommend : Material::Normal;
    }
    const Ref<CanvasGroup> group = imgRecomend->GetComponent<CanvasGroup>();
    if (!playFadeAnim || !group) return;
    group->alpha = 0;
    // Runs in real time, so the half-second fade also plays while the level is paused.
    Tween::FadeGroup(group, 1, 0.5f).SetRealTime();
}

void UsingPrePlayBoost::OnClickBtnLock() {
    // A second press on the lock only closes its open bubble, without a sound or a new message.
    if (msgIndicatorCtrl && msgIndicatorCtrl->IsActiveSelf()) return msgIndicatorCtrl->SetActive(false);
    // Clears the bubbles of the other toggles too, so that messages do not overlap.
    for (const BoosterNotes::Bubbles* bubbles : ScreenBubbles()) BoosterNotes::HideAll(*bubbles);
    if (const BoosterItemCfg* row = GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(_boostType)) {
        CreateMsgIndicator(BoosterNotes::LockTerm(*row),
                           BoosterNotes::LockParams(*row, APIItemMapSupport::GetNameRestI18(row->unlockRes)));
    }
    AudioManager::Instance()->PlaySoundBtn();
}

void UsingPrePlayBoost::CreateMsgIndicator(const std::string& term, const I18nParams& params, Action onClick,
                                           Action onHide) {
    if (msgIndicatorCtrl) {
        msgIndicatorCtrl->InitMulti(term, params, onClick, onHide);
    } else {
        const auto keep = [this](Ref<MsgIndicatorController> bubble) { msgIndicatorCtrl = bubble; };
        MsgIndicatorController::CreateWithMulti(term, params, onClick, onHide, keep, node());
        // Relies on keep having stored the bubble during creation. A reused bubble is already
        // listed, so adding it only here avoids duplicates.
        if (const auto lists = ScreenBubbles(); !lists.empty()) lists.front()->push_back(msgIndicatorCtrl);
    }
    msgIndicatorCtrl->OnShow(1.5f);
    msgIndicatorCtrl->SetRectTransform(0, 90);
}

void UsingPrePlayBoost::HideAllInfo() {
    for (const Ref<Node>& bubble : {currentInfor, infor1, infor2, infor3, infor4}) {
        if (bubble) bubble->SetActive(false);
    }
}

void UsingPrePlayBoost::PlayEffectClaimBoostOffer(Action onDone) {
    Node& icon = iconBoost->node();
    // The flight uses a copy, so the real icon stays put and supplies the position and scale to
    // arrive at. The copy starts at four times normal size and shrinks within half a second.
    const Ref<Node> copy = Instantiate(icon, icon.Parent());
    copy->SetActive(true);
    copy->SetLocalScale(4);
    copy->SetPosition({});
    const Action arrive = [copy, onDone] {
        // Runs before the copy is destroyed, so that whatever the caller reveals is there when the
        // copy disappears.
        onDone();
        Destroy(copy);
    };
    // Started on GameplayManager and capturing nothing of this toggle, so the flight does not
    // depend on the toggle staying enabled.
    Gameplay::GameplayManager::Instance()->StartRoutine(
        Vostrel::Utilities::ArcWorldMove_CRT(copy, {0, 3}, icon.Position(), 1, arrive));
    Tween::Scale(copy, icon.LocalScale(), 0.5f);
}
