#pragma once

#include "data/currency/boost_type.h"
#include "engine/core/fresh_start.h"
#include "level/popups/gameplay_popup_base_controller.h"
#include "ui/i18n/i18n_params.h"

class MsgIndicatorController;
class UIProgressBar;
class UsingPrePlayBoost;

// The pause window: boosters for the rest of the level, the volumes, and the way out.
class PauseController : public GameplayPopupBaseController {
    COMPONENT(PauseController, GameplayPopupBaseController);

    void UpdateUI() override;
    void OnShow() override;
    void OnClickBtnOutSide() override { btnClose->Fire(); }
    // Resumes the level without new boosters.
    void OnCloseImmediately(Action onHideDone = {}) override;

    void OnPressed_Resume();
    void OnPressed_Back();
    void OnClickBtnSupport();
    void OnClickBtnInforBoost();
    // `sound` picks the effects' volume, otherwise it is the music's.
    void OnPressed_SFX(bool sound, float value);
    void OnPressed_SFXAppend(bool sound, float add);

    // For a layout with plain booster buttons in place of the toggles.
    void OnPressed_FlashFry_Locked() { ShowLockedNote(BOOST_TYPE::FLASH_FRY, 1, 194); }
    void OnPressed_Teflon_Locked() { ShowLockedNote(BOOST_TYPE::TEFLON, 2, 0); }
    void OnPressed_MoneyMaker_Locked() { ShowLockedNote(BOOST_TYPE::MONEY_MAKER, 3, -160); }
    void OnPressed_BoostMoneyMaker() { PressBooster(BOOST_TYPE::MONEY_MAKER); }
    void OnPressed_BoostTeflon() { PressBooster(BOOST_TYPE::TEFLON); }
    void OnPressed_BoostFlashFry() { PressBooster(BOOST_TYPE::FLASH_FRY); }

    // Remembers the toggles across a purchase, or with `useless` forgets them.
    void SaveBoostButtons(bool useless);
    void HideAllMsgBox();

    // 0 is nothing saved, 1 on and 2 off.
    static inline int savedBoostButton_Teflon = 0, savedBoostButton_MoneyMaker = 0, savedBoostButton_FlashFry = 0,
                      savedBoostButton_Combo = 0, savedBoostButton_HappyHand = 0;
    static inline const engine::FreshStart::Keep atLaunch{savedBoostButton_Teflon};

    // The toggles keep these up to date.
    std::vector<Ref<MsgIndicatorController>> list_msg;
    std::vector<Ref<UsingPrePlayBoost>> lstBoostControll;
    int numberRecomend = 0;
    int numberRecomendShow = 0;
    // The ribbons, best recommendation first.
    std::vector<Sprite> lstSprRecomend;

    Ref<UsingPrePlayBoost> boostNoBurn, boostDoubCoin, boostTime, boostCombo, boostHappyHand;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetStretchToParent();
    void Setups();
    void SetupVolume(bool sound);
    void ShowVolume(bool sound, float value);
    void UpdateRedDotHelpMsg();
    void SetUI();
    void SetHeader(int hardLvl);
    void SetColortext(int hardLvl);
    void HideRecomentBooster();
    void ShowRecomentBooster(int isFinish);
    bool RecommendBoost(BOOST_TYPE type);
    bool RecomentDoubleCoin(int level);
    bool RecomentTeflon(int level);
    bool RecomentFlashFry(int level);
    bool Recommend(BOOST_TYPE type, Ref<UsingPrePlayBoost> toggle, Ref<Node> mark);
    void ShowLockedNote(BOOST_TYPE type, int index, float posX);
    void CreateMsgIndicator(const std::string& msg, const I18nParams& dic_multi, float posX);
    void PressBooster(BOOST_TYPE type);

    Ref<Node> rectPopup;
    Ref<Button> pausePopupResumeButton, pausePopupBackButton, btnSupport, btnInforBoost;
    Ref<Image> redDotMsg;
    Ref<Node> recomentTime, recomentPan, recomentX2;

    Ref<Button> soundButton_Mute, soundButton_Minus, soundButton_Plus;
    Ref<Button> musicButton_Mute, musicButton_Minus, musicButton_Plus;
    Ref<Slider> soundSlider, musicSlider;
    Ref<UIProgressBar> soundProgressBar, musicProgressBar;
    // The speaker and the note on the mute buttons; their plates, not they, show the mute.
    Ref<Image> imgSound, imgMusic;
    Sprite sprSoundOn, sprSoundOff, sprMusicOn, sprMusicOff;

    // The three looks, by the level's difficulty.
    Ref<Node> headerNormal, headerHard, headerSuperHard;
    Ref<Text> txtTitleNormal, txtTitleHard, txtTitleSuperHard, txtChooseBoost;
    Ref<Image> imgBg, imgNote;
    std::vector<Ref<Image>> slotBackgrounds;
    Sprite sprBgNormal, sprBgHard, sprBgSuperHard;
    Sprite sprNoteNormal, sprNoteHard, sprNoteSup;
    Sprite sprBgBoostNormal, sprBgBoostHar, sprBgBoostSup;
    Color colorNormal, colorHard, colorSup;

    Ref<MsgIndicatorController> msgIndicatorCtrl;
    int currentIndex = -1;
    int lastIndex = 0;
};
