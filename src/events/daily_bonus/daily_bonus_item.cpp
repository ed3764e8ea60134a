/*
 * Draws one cell of the calendar and flies its rewards to the top bar. Init gives the cell its row
 * and its window, and UpdateUI then chooses today's, the claimed or the plain look, each with a
 * variant for a running bonus period. The cell asks the window for its rewards and for the bonus
 * state at each redraw, so a purchase shows as soon as UpdateUI runs again. A tap on claim goes
 * straight to the window, while PlayFlyAnim works from the reward slots that the last redraw left
 * visible.
 */
#include "events/daily_bonus/daily_bonus_item.h"

#include "data/config/game_config_manager.h"
#include "events/daily_bonus/daily_bonus_controller.h"
#include "shop/store/table_store_common.h"
#include "ui/effects/effect_manager.h"
#include "ui/effects/route_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_flight/effect_fly_reward.h"
#include "ui/reward_flight/route.h"
#include "ui/reward_popup/reward_item.h"

namespace {

// A day number, counted from 1; later days are drawn like this one.
constexpr int kLastCell = 6;
// Today's picture and rewards stand higher, clear of the cell's glow.
constexpr float kTodayIconY = 25;
constexpr float kTodayRewardsY = -45;
constexpr float kIconY = 6;
constexpr float kRewardsY = -80;
// A bonus period's card sits a little to the right, and so does its claimed overlay.
constexpr Vec2 kBonusOverlaySize{197, 259};
constexpr float kBonusOverlayX = 6;
constexpr Vec2 kBonusDayLabelAt{0, 129};
// On the way the reward shrinks to the size of the top bar's icons.
constexpr Qavi::Tools::ScaleSetup kFlyScale{.value = 0.45f, .duration = 2, .easeType = Ease::OutBack};

// The day's own route to the top bar, or the common one where the day has none.
Qavi::Tools::Routes RouteOfDay(int index) {
    // The index counts from 0, so day 1 asks for route 0. Without a route controller the list is
    // empty.
    const Ref<RouteController> routes = RouteController::Instance();
    if (!routes) return {};
    if (const auto route = routes->CreateRouteTopBarForDailyBonus(index)) return {route};
    return {routes->CreateRouteTopBar()};
}

}  // namespace

COMPONENT_FIELDS(DailyBonusItem, reward1, reward2, reward3, flyItemReward, scaleItemSpawn, effectRewardItem,
                 lstSpeedRouteFly, btnClaim, txtDay, txtBonus, imgIcon, bgToday, bgNormal, bgClaimed, bgClaimedBonus,
                 objTick, objRewards, bgBonus, bonusTag, dayIcons, sprCoin, sprBonusGem, sprBonusCoinGem, sprBgNormal,
                 sprBgDay6, sprTodayNormal, sprTodayBonus, colorOutlineNormal, colorOutlineBonus);

void DailyBonusItem::Awake() {
    // UpdateUI moves the label in a bonus period and needs this place to put it back.
    dayLabelAt = txtDay->node().LocalPosition();
}

void DailyBonusItem::Init(const DailyBonusData& row, Ref<DailyBonusController> window) {
    dailyBonusData = row;
    dailyBonusController = window;
    hasRow = true;
    // The window's claim plays the button sound.
    btnClaim->onClick.RemoveAll(this);
    // Init may run again for a new row; without the removal above, one tap would run the handler
    // once for each Init.
    btnClaim->onClick.Add(this, [this] { OnClickBtnClaim(); });
}

// Today's look wins over isDone: with `reward` set the cell gets neither tick nor claimed overlay.
// The cell is reused between looks, so each path sets again the positions and the outline that the
// other one changes.
void DailyBonusItem::UpdateUI(bool reward, bool isDone) {
    const bool bonus = dailyBonusController && dailyBonusController->isBonusReward;
    if (dailyBonusData.day >= kLastCell) {
        I18nExtension::SetTextI18n(txtDay, "DailyBonus/Day6");
    } else {
        I18nExtension::SetTextI18n(txtDay, "DailyBonus/Day", {{"DAY", dailyBonusData.day}});
    }
    DrawRewards();
    DrawIcon(bonus);
    // Today's cell can still be drawn after the claim, so the window's own flag decides whether
    // the button shows.
    btnClaim->SetActive(reward && dailyBonusController && !dailyBonusController->isClaimed);
    const bool claimed = !reward && isDone;
    bgToday->SetActive(reward);
    bgNormal->SetActive(!reward);
    bgBonus->SetActive(!reward && bonus);
    objTick->SetActive(claimed);
    bonusTag->SetActive(bonus);
    if (bonus) {
        txtBonus->SetText(Format("+{}", GameConfigManager::Instance()->tableStoreCommon->numDailyBonusRewardPerDay));
    }
    bgClaimed->SetActive(claimed && !bonus);
    bgClaimedBonus->SetActive(claimed && bonus);
    if (reward) {
        imgIcon->node().SetLocalPosition({0, kTodayIconY});
        objRewards->SetLocalPosition({0, kTodayRewardsY});
        bgToday->sprite = bonus ? sprTodayBonus : sprTodayNormal;
        txtDay->SetEdgeColor(bonus ? colorOutlineBonus : colorOutlineNormal);
        txtDay->node().SetLocalPosition(dayLabelAt);
        // The rest styles the plain and claimed backgrounds, which are hidden on today's cell.
        return;
    }
    imgIcon->node().SetLocalPosition({0, kIconY});
    objRewards->SetLocalPosition({0, kRewardsY});
    txtDay->SetEdgeColor(colorOutlineNormal);
    if (claimed && bonus) {
        bgClaimedBonus->node().SetSize(kBonusOverlaySize);
        bgClaimedBonus->node().SetLocalPosition({kBonusOverlayX, 0});
    } else if (claimed) {
        bgClaimed->node().SetLocalPosition({0, 0});
    }
    txtDay->node().SetLocalPosition(bonus ? kBonusDayLabelAt : dayLabelAt);
    bgNormal->sprite = dailyBonusData.day >= kLastCell ? sprBgDay6 : sprBgNormal;
}

void DailyBonusItem::DrawRewards() {
    const std::vector<GameRewardItem> rewards =
        dailyBonusController ? dailyBonusController->RewardsOf(dailyBonusData) : dailyBonusData.rewards.config;
    const auto slots = Slots();
    for (int i = 0; i < Count(slots); ++i) {
        const Ref<RewardItem>& slot = slots[i];
        slot->SetActive(i < Count(rewards));
        // Leaves before Init, which would read past the end of the list. With two rewards the
        // third slot is only hidden; a fourth reward would have no slot.
        if (i >= Count(rewards)) continue;
        slot->Init(rewards[i]);
    }
}

void DailyBonusItem::DrawIcon(bool bonus) {
    const std::vector<GameRewardItem> rewards =
        dailyBonusController ? dailyBonusController->RewardsOf(dailyBonusData) : dailyBonusData.rewards.config;
    const bool several = rewards.size() > 1;
    Sprite sprite;
    if (bonus) {
        sprite = several ? sprBonusCoinGem : sprBonusGem;
    } else if (rewards.size() == 1 && rewards.front().type == REWARD_TYPE::COIN) {
        sprite = sprCoin;
    } else {
        // The clamp keeps the index within six pictures: day 9 becomes 6 and takes index 5, day 0
        // becomes 1 and takes index 0. A picture missing from the list falls back to the coin.
        const int index = std::clamp(dailyBonusData.day, 1, kLastCell) - 1;
        sprite = IsIndexIn(dayIcons, index) ? dayIcons[index] : sprCoin;
    }
    imgIcon->sprite = sprite;
    imgIcon->node().SetLocalScale(several ? 0.8f : 1.f);
}

void DailyBonusItem::PlayFlyAnim(Action onFinish, int day) {
    dayReward = std::min(day, kLastCell);
    const int index = dayReward - 1;
    // A list shorter than the calendar lends its last speed to the later days: with four speeds,
    // day 6 has index 5 and takes entry 3. An empty list means speed 1.
    const float speed =
        lstSpeedRouteFly.empty() ? 1.f : lstSpeedRouteFly[std::clamp(index, 0, Count(lstSpeedRouteFly) - 1)];
    std::vector<Ref<RewardItem>> shown;
    for (const Ref<RewardItem>& slot : Slots()) {
        if (slot->node().IsActiveSelf()) shown.push_back(slot);
    }
    // With nothing to fly, the callback still has to run, or a caller waiting for the flight would
    // never go on.
    if (shown.empty()) return onFinish ? onFinish() : void();
    for (int i = 0; i < Count(shown); ++i) {
        const GameRewardItem& item = shown[i]->Item();
        const Vec2 from = shown[i]->imgIcon->node().Position();
        // It pops up on the reward's icon, then takes the day's route.
        const Ref<RewardItem> copy = Instantiate(flyItemReward, node());
        UIUtils::Reset(copy->node());
        // Starts at nothing, so that the copy does not show at full size before its pop.
        copy->node().SetLocalScale(0);
        copy->node().SetPosition(from);
        copy->scaleOrigin = scaleItemSpawn;
        copy->delayFly = scaleItemSpawn.delay;
        copy->SetupLayer();
        copy->SetDataItem(item);
        copy->SetImage(shown[i]->imgIcon->sprite, 1);
        copy->txtRewards->SetActive(false);
        const Qavi::Tools::RouteSetup setup{.origin = from,
                                            .target = EffectManager::GetFlyEndPos(item.type),
                                            .scaleTarget = kFlyScale,
                                            .typeTarget = item.type};
        // Only one copy carries the callback, so three rewards still finish once.
        const Action last = i + 1 == Count(shown) ? onFinish : Action();
        const Ref<Node> flier = copy->node();
        copy->PlayFlyToTopBar(
            RouteOfDay(index), setup,
            [flier, last] {
                if (flier) Destroy(*flier);
                if (last) last();
            },
            speed, true, effectRewardItem);
    }
}

void DailyBonusItem::OnClickBtnClaim() {
    // Hidden before the window is told, so a second tap finds no button while the claim runs.
    btnClaim->SetActive(false);
    if (dailyBonusController) dailyBonusController->OnClickBtnClaim();
}
