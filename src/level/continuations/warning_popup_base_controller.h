#pragma once

#include "data/currency/boost_type.h"
#include "engine/engine.h"
#include "level/popups/gameplay_popup_base_controller.h"

class DontGiveUpController;
class UIFlyFx;
enum class DATA_CURRENCY;

// What the three offers to continue a lost level share: a banner that tells why it is lost, and then a panel whose deal
// costs a booster or gems.
class WarningPopupBaseController : public GameplayPopupBaseController {
    COMPONENT(WarningPopupBaseController, GameplayPopupBaseController);

    void UpdateUI() override;
    // The backdrop stays clear until the offer shows.
    void OnFadeBlurShow() override;
    Vec2 ButtonWolrdPosition() const override;
    void UpdateGems();

    void OnWarningPopupButtonPressed_Close(bool delayTimeShowLose);
    void OnWarningPopupButtonPressed_Deal(bool useByTutorial);
    static Ref<DontGiveUpController> ShowDontGiveUpPopup();
    virtual void PlayAnimToIcon(Action onFinishAnim);
    virtual void TrackBuyBoostEvent() = 0;

    // Points at what went wrong, and shows the banner.
    virtual void ShowFocusAnim() {}
    // Hides the banner and the panel.
    void ShowReasonLose();
    void ShowLoseReasonBanner(Ref<Node> overrideImagesOfTextFatherGo = nullptr, const std::string& iconName = {});
    // Ends the banner, and reveals the offer.
    void HideReason();
    void DelayHideReson();
    void OnClickBtnReason() { HideReason(); }
    void ShowPanelRoot() { panelRoot->SetActive(true); }
    // Whether the lesson on this popup's booster has started.
    virtual bool CheckShowTutorialEndOfBooter() = 0;
    void SetupUiForTutorial();
    // The sprite name of the level's goal.
    static std::string GetModePlay();

    // These run, in this order, when the banner gives way to the panel.
    Action onHideReason;
    Action onHideReason2;

    Ref<Node> panelRoot;
    Ref<Text> warningPopupGemText;
    Ref<Text> warningPopupGameplayStatusText;
    Ref<Image> statusIcon;
    Ref<Text> warningPopupReasonText;
    Ref<Image> imgIcon;
    Ref<Node> iconAdd;
    Ref<Node> iconNumber;
    Ref<Text> txtNumBoost;
    Ref<Button> warningPopupDealButton;
    Ref<Text> warningPopupDealText;
    Ref<Text> txtContinue;
    Ref<Node> gemGo;
    Ref<Node> use1BoostBtnPart;
    Ref<Node> groupReason;
    // The icon and the words of the banner.
    Ref<Node> imagesOfTextFatherGo;
    Ref<UIFlyFx> uiFlyFx;

protected:
    // Makes the deal button ask for a held booster, else for the price, else for nothing.
    void ShowDeal(BOOST_TYPE kind);
    void ShowFreeDeal();
    // Runs a map tutorial that lights up one point. False when the table lacks it.
    static bool FocusOn(const std::string& tutorialKey, Vec2 worldPosition);
    bool StartBoosterTutorial(const std::string& tutorialKey);
    static void TrackPurchase(BOOST_TYPE kind, int showTimes);
    static void ShowCommonSprite(Ref<Image> image, const std::string& spriteName);

private:
    void Setups();
    void ShowDealWord(const std::string& term);
    void EndBanner();
};
