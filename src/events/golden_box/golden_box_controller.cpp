/*
 * Decides once which losses to show, then serves taps on the bubbles it switched on.
 * CheckShowWarning handles the golden box itself and hands the other two to CheckShowWinStreak and
 * CheckShowIngredient; all three raise the shared objWarning and showWarning and none of them
 * lowers either, so one loss is enough for a true result. ShowInfor and HideInfor run a single
 * explanation bubble, with lastPositon and t1 tracking where it stands and when it goes.
 */
#include "events/golden_box/golden_box_controller.h"

#include "content/bundles/asset_bundle_loader.h"
#include "events/golden_box/golden_box_manager.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/table_event_collection.h"
#include "level/play/gameplay_manager.h"
#include "level/results/winning_streak_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "world_tour/tour/world_tour_manager.h"

namespace {

constexpr float kBubbleSeconds = 2;
constexpr float kBubbleRise = 0.5f;

}  // namespace

COMPONENT_FIELDS(GoldenBoxController, objWarning, bubbleGolden, bubbleWinningStreak, bubbleIngredient, txtCoinBonus,
                 txtNumIngredient, txtInfor, iconIngredient, bubbleInfor);

void GoldenBoxController::OnEnable() {
    Base::OnEnable();
    objWarning->SetActive(false);
    bubbleInfor->SetActive(false);
    for (const auto& [item, term] :
         {std::pair{bubbleGolden, "infor_lose_golden_box"}, std::pair{bubbleWinningStreak, "infor_lose_winning_streak"},
          std::pair{bubbleIngredient, "infor_lose_recipes"}}) {
        // Handlers are cleared first, so enabling the object again does not stack a second one.
        // The lambda copies item and term because the list of pairs is gone once the loop ends.
        item->onClick.RemoveAll(this);
        item->onClick.Add(this, [this, item = item, term = std::string(term)] { ShowInfor(item->node(), term); });
    }
}

bool GoldenBoxController::CheckShowWarning() {
    // Only the first call outside the world tour can return true; a call during the tour leaves
    // isCallShow unset.
    if (isCallShow || WorldTourManager::isPlaying) return false;
    isCallShow = true;
    using Gameplay::GameplayManager;
    if (GoldenBoxManager::IsFirstTime(GameplayManager::CurrentLevel, GameplayManager::CurrentRestaurant,
                                      GameplayManager::CurrentClass)) {
        objWarning->SetActive(true);
        bubbleGolden->SetActive(true);
        showWarning = true;
    } else {
        bubbleGolden->SetActive(false);
    }
    CheckShowWinStreak();
    CheckShowIngredient();
    return showWarning;
}

void GoldenBoxController::CheckShowWinStreak() {
    const int bonus = WinningStreakManager::GetNextCoinBonus();
    bubbleWinningStreak->SetActive(bonus >= 1);
    if (bonus < 1) return;
    objWarning->SetActive(true);
    txtCoinBonus->SetText(Format("+{}%", bonus));
    showWarning = true;
}

void GoldenBoxController::CheckShowIngredient() {
    const EventCL::IngredientData* ingredient = EventCL::EventManager::RandomScore();
    const bool atStake = ingredient && EventCL::EventManager::eventData;
    bubbleIngredient->SetActive(atStake);
    if (!atStake) return;
    objWarning->SetActive(true);
    txtNumIngredient->SetText(Strings::ToString(ingredient->add_score));
    showWarning = true;
    // The name is copied out now, so the load callback does not depend on the ingredient pointer.
    const std::string icon = ingredient->GetFlyIcon();
    AssetBundleLoader::Instance()->LoadAtlasBundle(
        "iconEvent", "BundleUI", Bind([this, icon](Atlas atlas) { iconIngredient->sprite = atlas.GetSprite(icon); }));
}

void GoldenBoxController::ShowInfor(Ref<Node> item, const std::string& term) {
    const Vec2 at = item->Position() + Vec2(0, kBubbleRise);
    // A second tap on the same bubble while it is open closes it; a tap on another moves it there.
    if (lastPositon && *lastPositon == at && bubbleInfor->IsActiveSelf()) return HideInfor();
    lastPositon = at;
    bubbleInfor->SetPosition(at);
    bubbleInfor->SetActive(true);
    I18nExtension::SetTextI18n(txtInfor, term);
    t1.Kill();
    t1 = Tween::Delay(kBubbleSeconds, Bind([this] { HideInfor(); })).SetRealTime().SetTarget(this);
}

void GoldenBoxController::HideInfor() {
    t1.Kill();
    lastPositon.reset();
    bubbleInfor->SetActive(false);
}
