#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

enum class BOOST_TYPE;
enum class LocationTutorial;
struct TutorialModel;

// Runs the guided tutorials outside the levels.
class TutorialMapManager : public SingletonPersistent<TutorialMapManager> {
    COMPONENT(TutorialMapManager, SingletonPersistent<TutorialMapManager>);

    static void CheckInitTutorialBuyBoost();
    // A check that says yes has made its tutorial the current one. Level and tier are -1 on the map.
    bool CheckHasTutorialByLevel(LocationTutorial location, int lvOnSelectLv = -1, int tier = -1);
    bool CheckHasTutorialHappyHand();
    bool CheckHasTutorialCombo();
    // Marks as finished the restaurant's tutorials that show up to that level.
    void ForceSaveTutorial(int level, int restId);
    // Where the map's ads button stands in the world; zero when there is none.
    Vec2 GetPosBtnAds() const;
    // Null when the table has no such tutorial.
    std::shared_ptr<TutorialModel> GetTutDataByKey(const std::string& key);
    static std::shared_ptr<TutorialModel> SetFocusPosition(std::shared_ptr<TutorialModel> tutorial, Vec2 first,
                                                           Vec2 second);
    void SetDataAndActiveTut(std::shared_ptr<TutorialModel> tutorial);
    bool CheckHasTutByKeyTut(const std::string& key);
    bool CheckHasTutByKeyTutAndNotFinish(const std::string& key);
    void ActiveTutorial();
    bool IsShowingTut();
    bool IsShowingUpgradeDeliveryTut();
    bool CheckHasTutorialUnlockAchi();
    bool CheckHasTutRecommendKeyLevel();
    bool CheckHasTutorialFullPiggy();

    // The map's chain of automatic popups: where it goes on after a tutorial, and the tutorials' own links.
    void SetNextStepAction(Action action);
    Action CheckTutBuyBoostMoneyMaker(const Action& next);
    Action CheckTutBuyBoostTeflon(const Action& next);
    Action CheckTutBuyFlashFry(const Action& next);
    Action CheckTutBuyCombo(const Action& next);
    Action CheckTutBuyHappyHand(const Action& next);

    bool CheckHasTutorialUpgradeReminder();
    void HideTut();
    static void CheckInitTutorialCondition(bool backToMap);
    void SetFinishCurrentTut();
    static bool IsShowTutForBoost(BOOST_TYPE type);
    static void ResetLastShowTut();

    // The loaded table.
    static inline std::vector<std::shared_ptr<TutorialModel>> ListTutorial;
    std::shared_ptr<TutorialModel> _currentTut;
    static inline bool showTutUpgrade = false;
};
