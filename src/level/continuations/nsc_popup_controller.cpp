/*
 * Runs the second-chance offer after a customer left or a dish was burnt or trashed. The popup
 * type held by GameplayManager picks both the reason text and the focus routine. Each routine
 * tries to start a map tutorial at the scene of the mishap and then shows the banner, after which
 * the base class brings in the offer. SetupWithoutFocus skips the banner and goes on to the offer
 * at once.
 */
#include "level/continuations/nsc_popup_controller.h"

#include "data/currency/data_manager_event.h"
#include "kitchen/item/hierachy_item_part.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "ui/i18n/i18n_manager.h"

using Gameplay::GameplayManager;
using Gameplay::MODE_GAMEPLAY;

COMPONENT_FIELDS(NSCPopupController, imgIcon2, imagesOfTextFatherGo_Burnt, imagesOfTextFatherGo_Trashed,
                 imagesOfTextFatherGo_CusLeaved);

void NSCPopupController::Start() {
    Base::Start();
    // The handler ignores its arguments and redraws the whole deal button, so it makes no
    // difference which currency changed.
    DataManagerEvent::onCurrencyChange.Add(this, &NSCPopupController::UpdateUIByChangeGem);
}

void NSCPopupController::UpdateUI() {
    Base::UpdateUI();
    ShowCommonSprite(imgIcon, "iconSecond");
    ShowCommonSprite(imgIcon2, "iconSecond");
}

void NSCPopupController::UpdateUiTextButton() {
    ShowDeal(BOOST_TYPE::NSC);
    // Free beats a held booster here, though the deal still takes the booster.
    if (GameplayManager::Instance()->ContinuationPrice(BOOST_TYPE::NSC) != 0) return;
    // ShowDeal has just switched this part on if a booster is held, so it has to be switched off
    // after that call, not before.
    use1BoostBtnPart->SetActive(false);
    SetupUiForTutorial();
}

void NSCPopupController::SetupWithoutFocus() {
    UpdateUiTextButton();
    ShowReasonText();
    // HideReason also does the reveal, so calling it with no banner up is what brings in the
    // panel.
    HideReason();
}

void NSCPopupController::Setups() {
    UpdateUiTextButton();
    ShowReasonText();
    switch (GameplayManager::Instance()->CurrentWarningPopupType) {
        case MODE_GAMEPLAY::CUSTOMER_NO_LEAVES:
            return ShowCustomerLeft();
        case MODE_GAMEPLAY::NO_BURNT:
            return ShowBurnt();
        case MODE_GAMEPLAY::NO_TRASH:
            return ShowTrashed();
        default:
            // A null node makes the base class fall back on its own imagesOfTextFatherGo.
            return ShowBanner(nullptr, {});
    }
}

void NSCPopupController::ShowReasonText() {
    static const std::map<MODE_GAMEPLAY, std::string> kTerms = {
        {MODE_GAMEPLAY::CUSTOMER_NO_LEAVES, "GamePlay/CUSTOMER_LEAVES_REASON_2"},
        {MODE_GAMEPLAY::NO_BURNT, "GamePlay/BURNT_REASON_2"},
        {MODE_GAMEPLAY::NO_TRASH, "GamePlay/TRASH_REASON_2"},
    };
    const auto term = kTerms.find(GameplayManager::Instance()->CurrentWarningPopupType);
    // A popup type that is not in the table leaves the label's text as it was.
    if (term != kTerms.end()) I18nManager::SetLabelTerm(warningPopupReasonText, term->second, {}, true);
}

void NSCPopupController::ShowCustomerLeft() {
    const bool focused = FocusOn("no_cus_gp", SupportUIGameplay::Instance()->GetPosCusLeave());
    if (focused && Gameplay::CustomersManager::customerGoOut.panel) {
        // HideReason runs this when the banner gives way, so the flag is not cleared while the
        // banner still shows.
        onHideReason2 = [] { Gameplay::OrderFoodPanel::NotOnlyHideBubbleFlag = false; };
    }
    ShowBanner(focused ? imagesOfTextFatherGo_CusLeaved : nullptr, "guild_no_cus_leave");
}

void NSCPopupController::ShowBurnt() {
    // The flag is tested first because FocusOn starts a tutorial as a side effect. If the burnt
    // lesson was just shown, neither the focus nor ResumeSpine runs.
    const bool focused = !Gameplay::TutorialManager::justShowBurntTutorial &&
                         FocusOn("no_burnt_gp", SupportUIGameplay::Instance()->GetPosBurn());
    if (const auto food = GameplayManager::Instance()->LastBurntPart; focused && food) food->ResumeSpine();
    ShowBanner(imagesOfTextFatherGo_Burnt, "guild_no_burnt");
}

void NSCPopupController::ShowTrashed() {
    const bool focused = FocusOn("no_trash_gp", SupportUIGameplay::Instance()->GetPosTrash2());
    // Taken by reference, so that the reset below clears the manager's own LastTrashPart and the
    // same part is not resumed again.
    if (auto& food = GameplayManager::Instance()->LastTrashPart; focused && food) {
        food->ResumeSpine();
        food = nullptr;
    }
    ShowBanner(focused ? imagesOfTextFatherGo_Trashed : nullptr, "guild_no_trash");
}

void NSCPopupController::ShowBanner(Ref<Node> texts, const std::string& iconName) {
    ShowReasonLose();
    ShowLoseReasonBanner(texts, iconName);
}

bool NSCPopupController::CheckShowTutorialEndOfBooter() {
    return StartBoosterTutorial("gameplay_AfterShowWarningPopup_NSC");
}

void NSCPopupController::TrackBuyBoostEvent() {
    TrackPurchase(BOOST_TYPE::NSC, GameplayManager::Instance()->WarningPopupUseGemsIndex_NSC);
}
