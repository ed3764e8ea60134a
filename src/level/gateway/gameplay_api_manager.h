#pragma once

#include "data/config/upgrade_data.h"
#include "data/currency/boost_type.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"
#include "level/tutorial/tutorial_event.h"
#include "ui/audio/type_audio.h"
#include "ui/i18n/i18n_params.h"

class AnalyticDatas;
enum class DATA_CURRENCY;

namespace Gameplay {

// The one road from a running level to the rest of the game. In the level-debug mode, where a level runs on its own,
// it answers with fixed values or does nothing.
class APIManager : public SingletonTiny<APIManager> {
public:
    static constexpr const char* TUT_LEVEL_KEY = "gameplay_{0}_{1}_{2}";
    static constexpr const char* TUT_REACHED_LEVEL_KEY = "gameplay_reached_{0}_level";
    static constexpr const char* TUT_REACHED_STAGE_KEY = "gameplay_reached_{0}_stage";
    static constexpr const char* TUT_GENERAL_KEY = "gameplay_{0}";

    APIManager();

    static bool IsLevelDebugMode();

    // --- Music and sounds ---

    float SoundVolume();
    void SetSoundVolume(float volume);
    float MusicVolume();
    void SetMusicVolume(float volume);
    // Starts, pauses or resumes the level's music.
    void IsActiveBackgroudMusic(bool value, bool isResumePause);
    void StopBackgroudMusic();
    void SetupSounds(const std::vector<std::string>& females, const std::vector<std::string>& males);
    void StopSound(TypeAudio type);
    // Only while a level runs, unless forced.
    void PlaySound(TypeAudio type, bool force = false);
    // With a `playTime` it is a cooking loop.
    void PlaySound(const std::string& type, const std::string& itemName, float playTime, float delay);
    // The next voice for the customer's sex and mood.
    void PlaySound(const std::string& cus, bool isHappy);
    // Without a code, the usual tap.
    void PlaySound_TapFood(const std::string& code, float delay);
    void PlaySoundcus(const std::string& cus, CustomerSound type);

    // --- Currencies, hearts and boosters ---

    int GetBoost(BOOST_TYPE type);
    void MinusBoost(BOOST_TYPE type);
    bool IsUnlockedBoost(BOOST_TYPE type);
    int Gems();
    void CostGems(int value, const AnalyticDatas& analyticData);
    // The current restaurant's.
    int Coins();
    void AddCoin(int addedValue, const AnalyticDatas& analyticData);
    bool HasHearts();

    // --- Progress and upgrades ---

    // With a stage below 1: whether the level is completed at its highest stage.
    bool IsReplay(int rest, int level, int stage);
    // Null when the current restaurant has no upgrade rows.
    const std::vector<UpgradeData>* GetUpgradeDatas();
    int GetUpgradeIndex(const std::string& upgradeName);
    int GetMaxUpgradeIndex(const std::string& upgradeName);
    int LevelToReachAdsButton();
    Atlas LoadMapCommonAtlas();

    // --- Tutorials. A restaurant, level or stage below 1 means the current one. ---

    std::string GetKeyTutorial(int rest, int level, int stage);
    std::string GetTutKeyOfCurrentRestLevelStage(TutorialEvent trigger);
    bool IsFinishedTutorial(TutorialEvent trigger, int rest = -1, int level = -1, int stage = -1);
    // By the stored keys alone, also in a replay.
    bool IsFinishedTutorial_Core(TutorialEvent trigger, int rest = -1, int level = -1, int stage = -1);
    void SetFinishedTutorial(TutorialEvent trigger, int rest = -1, int level = -1, int stage = -1,
                             bool setPreviousLevels = false);

    // --- A level's start and end ---

    void Track_SetLastLevelPlayed();
    void OnLevelCompleted(bool isWin, int addedCoins);
    void OnLostHeartPopupButtonPressed_OK();
    // Whether the hearts that a lost or left level takes are unlimited now: a tour with hearts of its own counts those.
    static bool HeartsUnlimited();
    void ShowAds_Interstitial(const std::string& type);

    // --- Texts and files ---

    std::string GetLocalText(const std::string& term, const std::string& debugText = {},
                             const I18nParams& paramValues = {});
    void SetLocalText(Ref<Text> label, const std::string& term, const std::string& debugText = {},
                      const I18nParams& paramValues = {});
    std::string DecryptString(const std::string& text);

    // The parent of every dish on its way to a customer.
    Ref<Node> ServeFoodParentTransform;

private:
    void OnCurrencyChange(DATA_CURRENCY type, int delta);

    std::map<std::string, bool> isCusMale;
    int nowMaleHappySound = 0;
    int nowMaleAngrySound = 0;
    int nowFemaleHappySound = 0;
    int nowFemaleAngrySound = 0;
    std::optional<std::vector<UpgradeData>> debugUpgradeData;
    bool _IsPlayedBackgroudMusic = false;
    bool _IsPauseBackgroudMusic = false;
};

}  // namespace Gameplay
