#pragma once

#include "events/rivals/event_type.h"
#include "level/popups/gameplay_popup_base_controller.h"

namespace EventCL {
struct IngredientData;
}

// Lists what giving up would forfeit. What its buttons do depends on the level's CurrentPopupType, which the opener
// sets right after opening it.
class DontGiveUpController : public GameplayPopupBaseController {
    COMPONENT(DontGiveUpController, GameplayPopupBaseController);

    struct DontGiveUpData {
        // What is at stake in the running level, with the score of the race that the player has joined, if any.
        static DontGiveUpData ForCurrentLevel(KitchenRival::EVENT_TYPE joinedRace = KitchenRival::EVENT_TYPE::COUNT);
        bool CanAutoPopup() const { return activeGoldenStar || eventCLIngr || krScore > 0; }

        bool activeGoldenStar = false;
        const EventCL::IngredientData* eventCLIngr = nullptr;
        KitchenRival::EVENT_TYPE krEventType = KitchenRival::EVENT_TYPE::COUNT;
        int krScore = 0;
    };

    void UpdateUI() override;
    void SetupUi(const DontGiveUpData& data);
    // Gives up.
    void OnClosedpButton();
    void OnContinueButton();

protected:
    void Start() override;

private:
    void RescaleItemRoot();

    Ref<Node> itemRootObj, coinObj, goldenObj, eventObj, eventBookObj;
    Ref<Image> imgCoin, imgGoldenStar, imgEventTarget, imgEventBook;
    Ref<Text> txtCoin, txtScore, txtEventBookScore, txtForfeit;
    Ref<Button> continueButton;
};
