/*
 * Fills the goal banner, plays its entrance, flies its icons to the top bar and closes it.
 * OnEnable hides the top bar's icons, and OnShow picks the endless or the normal content.
 * OnShowAnimation then starts a chain of timed steps: the bar drops in, FlyItemToTopbar sends the
 * icons off and brings the top bar's own icons back, and a delayed close leads to the hide
 * animation. That animation runs the opener's hide callback, so the level waits for the whole
 * chain.
 */
#include "level/goal/ui_goal.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/goal/level_goal_controller.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/play/gameplay_manager.h"
#include "level/results/ui_game_win.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;
using Gameplay::MODE_GAMEPLAY;

COMPONENT_FIELDS(UIGoal, barConditon, line, line1, iconChar, objNoteStar, ropeLeft, ropeRight, objGoal, objGroupType,
                 objGroupCus, objGroupTime, objGroupCondition, objTrash, objCusLeave, objBurn, iconGoal, iconCus,
                 iconTime, iconTrash, iconCusLeave, iconBurn, imgBlack, imgBG, txtGoal, txtGoalValue, txtCusValue,
                 txtTimeValue);

namespace {

// Used for both the entrance and the exit, so the bar leaves to the height it came from.
constexpr float kOffScreenY = 700;
// Has to stay below the 0.8 second wait before the close in FlyItemToTopbar, or the bar would
// leave with icons still in the air.
constexpr float kFlightSeconds = 0.5f;
// After so many silver stars the player knows how to get a gold one.
constexpr int kSilverWinsToKnow = 2;
// The top bar's height, in the canvas's units: the ropes hang from its lower edge, not over its counters.
constexpr float kTopBarBand = 104;

void SetLocalY(Ref<Node> node, float y) {
    node->SetLocalPosition({node->LocalPosition().x, y});
}

std::string CoinSprite() {
    return Format("coin{}", GameplayManager::CurrentRestaurant);
}

}  // namespace

void UIGoal::OnEnable() {
    Base::OnEnable();
    iconChar->SetActive(false);
    // The banner can also open with no top bar present; the flight later makes the same check.
    if (const Ref<SupportUIGameplay> topBar = SupportUIGameplay::Instance()) topBar->HideAllIcon();
}

void UIGoal::LateUpdate() {
    // Worked out each frame, since the board slides in and out and stands lower or smaller on a short screen.
    const float bandEdge = Camera::WorldSize().y / 2 - kTopBarBand * iconChar->Parent()->WorldScale().y;
    // The gap between the rope and the band is in world units, so it is divided by the parent's
    // scale to get a local length. With the band edge at 4, a rope at 1 and a scale of 0.01, the
    // rope becomes 300 long. A rope above the edge gets length 0, not a negative one.
    for (const Ref<Node>& rope : {ropeLeft, ropeRight}) {
        const float length = std::max(0.f, (bandEdge - rope->Position().y) / rope->Parent()->WorldScale().y);
        // Skips the resize while the board stands still, as this runs every frame.
        if (std::abs(rope->Size().y - length) > 0.01f) rope->SetSize({rope->Size().x, length});
    }
}

void UIGoal::OnShow() {
    Base::OnShow();
    if (GameplayManager::IsEndless) {
        SetUiGoalEvent();
    } else {
        InitData();
    }
}

void UIGoal::InitData() {
    // With no data row for the level, the banner keeps the content it already has.
    if (const auto* row = Gameplay::GameplayDataManager::Instance()->CurrentGameplayDataRow()) SetUiNormal(*row);
}

void UIGoal::SetUiNormal(const Gameplay::GameplayDataRow& row) {
    objBurn->SetActive(GameUtils::IsLevelNoBurnt(row.isFinish));
    objTrash->SetActive(GameUtils::IsLevelNoTrash(row.isFinish));
    objCusLeave->SetActive(GameUtils::IsLevelNoCustomerLeave(row.isFinish));
    ShowGoalKind(row);
    I18nExtension::SetTextI18n(txtGoalValue, "GamePlay/txt_goal_number", {{"NUM", row.winScore}});
    ShowLength(row);
    // Counts the conditions from the active flags set above, so those three calls must come first.
    // Each flag adds 0 or 1, which keeps the sum within the four rows of the height table.
    Arrange(objBurn->IsActiveSelf() + objTrash->IsActiveSelf() + objCusLeave->IsActiveSelf());

    const bool lostBefore = DataManager::GetDataRes(GameplayManager::CurrentRestaurant)
                                ->IsContainInGameLoseData(GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
    // The star hint is for newcomers: a past loss on this level and class, or enough silver wins,
    // removes it.
    if (lostBefore || UIGameWin::TotalWinGrey() >= kSilverWinsToKnow) objNoteStar->SetActive(false);
}

void UIGoal::ShowGoalKind(const Gameplay::GameplayDataRow& row) {
    struct Kind {
        MODE_GAMEPLAY mode;
        std::string term, sprite;
    };
    const std::vector<Kind> kinds = {
        {MODE_GAMEPLAY::COIN, "GamePlay/txt_goal_coin", CoinSprite()},
        {MODE_GAMEPLAY::LIKE, "GamePlay/txt_goal_like", "like"},
        {MODE_GAMEPLAY::SERVED_FOOD, "GamePlay/txt_goal_dish", "disk_icon"},
        {MODE_GAMEPLAY::RUSH_HOUR, "GamePlay/txt_goal_rush_hour", "img-rush-hour"},
        {MODE_GAMEPLAY::SERVED_CUSTOMERS, "GamePlay/txt_goal_customer", "customer_goal_icon"},
    };
    const Kind* kind = FindIf(kinds, [&](const Kind& each) { return row.IsMode(each.mode); });
    // A level in none of these modes keeps the text and icon already on the banner.
    if (!kind) return;
    I18nExtension::SetTextI18n(txtGoal, kind->term);
    LoadGoalIcon(kind->sprite);
}

void UIGoal::LoadGoalIcon(const std::string& spriteName) {
    ResourceManager::LoadSpriteFromCommonAtlas(spriteName, Bind([this](Sprite icon) { iconGoal->sprite = icon; }));
}

void UIGoal::ShowLength(const Gameplay::GameplayDataRow& row) {
    // A level is measured by time or by customers, never both here: a timeLevel of 60 shows the
    // clock group, and 0 shows the customer group.
    const bool timed = row.timeLevel >= 1;
    objGroupTime->SetActive(timed);
    objGroupCus->SetActive(!timed);
    if (timed) {
        I18nExtension::SetTextI18n(txtTimeValue, "GamePlay/txt_goal_time_num", {{"TIME", row.timeLevel}});
    } else {
        // A row without a customer count falls back to the number held by LevelGoalController.
        const int customers = row.numCus >= 1 ? row.numCus : LevelGoalController::numCusCout;
        I18nExtension::SetTextI18n(txtCusValue, "GamePlay/txt_goal_cus_num", {{"NUM", customers}});
    }
}

// Spreads the parts of the board by how many conditions it lists, and expects a count from 0 to 3.
// Two conditions, for example, put the goal at 94.5, the line at -27, the length at -70, the
// second line at -112 and the conditions at -92.
void UIGoal::Arrange(int conditionCount) {
    struct Heights {
        float goal, line, length, secondLine, conditions;
    };
    constexpr Heights kHeights[] = {
        {59, -50, -114, 0, 0},
        {80, -30, -83.5f, -133, -108},
        {94.5f, -27, -70, -112, -92},
        {112, -18, -47, -81, -68},
    };
    const Heights& y = kHeights[conditionCount];
    SetLocalY(objGoal, y.goal);
    SetLocalY(line, y.line);
    SetLocalY(objGroupType, y.length);
    line1->SetActive(conditionCount > 0);
    // The last two zeros in the first row are placeholders: with no conditions, the second line is
    // hidden and neither height is applied.
    if (conditionCount == 0) return;
    SetLocalY(line1, y.secondLine);
    SetLocalY(objGroupCondition, y.conditions);
}

void UIGoal::SetUiGoalEvent() {
    LoadGoalIcon(CoinSprite());
    I18nExtension::SetTextI18n(txtGoal, "Event/wqt_personal_score");
    I18nExtension::SetTextI18n(txtGoalValue, "Event/wqt_goal_number",
                               {{"NUM", APIEventManager::GetBestScore(EventControler::currentRestPlay)}});
    // An endless level lists all three conditions and has no length to show, so it uses its own
    // heights below and not a row of Arrange.
    for (const Ref<Node>& shown : {objBurn, objTrash, objCusLeave, line}) shown->SetActive(true);
    for (const Ref<Node>& hidden : {objGroupType, line1, objNoteStar}) hidden->SetActive(false);
    SetLocalY(line, -35);
    SetLocalY(objGoal, 95);
    SetLocalY(objGroupCondition, -55);
}

void UIGoal::After(float realSeconds, Action action) {
    UIUtils::DelayCall(realSeconds, action).SetTarget(this);
}

void UIGoal::OnShowAnimation() {
    barConditon->SetLocalPosition({0, kOffScreenY});
    // Remembered before the mascot is moved 600 to the left, because the later slide needs the
    // template's x to return to.
    const Vec2 mascotPlace = iconChar->LocalPosition();
    iconChar->SetLocalPosition(mascotPlace - Vec2{600, 0});
    // The steps in real time: the bar lands at 0.6 seconds, the icons take off at 2.6 and land at
    // 3.1, and the close is requested at 3.4.
    Tween::MoveLocalY(barConditon, 0, 0.6f).SetEase(Ease::InOutBack).SetRealTime().OnComplete(Bind([this] {
        After(2, Bind(&UIGoal::FlyItemToTopbar));
    }));
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Goal_In);
    // The mascot comes in while the bar is still settling, from 0.5 to 0.9 seconds.
    After(0.5f, Bind([this, mascotPlace] {
              AudioManager::Instance()->PlayMusicNormal(TypeAudio::Goal_Appear);
              iconChar->SetActive(true);
              Tween::MoveLocalX(iconChar, mascotPlace.x, 0.4f).SetEase(Ease::OutQuad).SetRealTime();
          }));
}

void UIGoal::FlyItemToTopbar() {
    UIUtils::SetAlphaImg(imgBlack);
    if (const Ref<SupportUIGameplay> topBar = SupportUIGameplay::Instance()) {
        const auto fly = [topBar](Ref<Image> icon, Vec2 place, bool revealsIcons) {
            // An icon that is switched off itself has no flight.
            if (!icon->IsActiveSelf()) return;
            Tween::Scale(icon->node(), 0.85f, kFlightSeconds).SetRealTime();
            Tween::Move(icon->node(), place, kFlightSeconds).SetRealTime().OnComplete([=] {
                icon->SetActive(false);
                // The top bar is checked again because it may have gone during the flight. Several
                // icons can make this call; repeating it only sets the same scale and shadow
                // again.
                if (revealsIcons && topBar) topBar->ShowAllIcon();
            });
        };
        fly(iconGoal, topBar->GetPosGoal(), true);
        fly(iconCus, topBar->GetPosIconCus(), true);
        fly(iconTime, topBar->GetPosIconTime(), true);
        fly(iconTrash, topBar->GetPosTrash(), false);
        fly(iconBurn, topBar->GetPosBurn(), false);
        fly(iconCusLeave, topBar->GetPosCusLeave(), false);
    }
    // Outside the check on purpose: without a top bar nothing flies, but the banner must still
    // close or the level would never start.
    After(0.8f, Bind(&UIGoal::OnClickBtnClose));
}

void UIGoal::OnHideAnimation(Action onHideDone) {
    // The level must start only once, however often the banner is told to close.
    if (std::exchange(leaving, true)) return;
    Tween::MoveLocalY(barConditon, kOffScreenY, 0.4f).SetRealTime().OnComplete(Bind([this, onHideDone] {
        // The opener's callback runs before the popup is closed, the reverse of the order in
        // UIGoalEndless.
        onHideCallBack();
        barConditon->SetActive(false);
        PopupManager::Instance()->ClosePopupWindows(popupName, this);
        onHideDone();
    }));
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Goal_Out);
    Gameplay::APIManager::Instance()->IsActiveBackgroudMusic(true, false);
}

Routine UIGoal::IEShowBG() {
    co_await WaitSeconds(0.5f);
    // The 0.3 second fade fits inside the wait that follows, so the background is fully in before
    // the black image goes.
    Tween::FadeGroup(imgBG->GetComponent<CanvasGroup>(), 1, 0.3f);
    co_await WaitSeconds(0.5f);
    imgBlack->SetActive(false);
}
