#pragma once

#include <functional>

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/guide/tutorial_model.h"

enum class BOOST_TYPE;

// What the features ask of the guided tutorials outside the levels. `TutorialMapManager` answers it and hands itself
// down as it wakes, so that the features reach the tutorials without knowing the map; the static members read only the
// tutorials' data, and the manager names them as its own.
class TutorialMapView {
public:
    // The manager, or null while there is none.
    static TutorialMapView* Find() { return find ? find() : nullptr; }
    // The manager; throws while there is none, as following its empty reference does.
    static TutorialMapView& Get();

    virtual bool CheckHasTutorialByLevel(LocationTutorial localtion, int lvOnSelectLv = -1, int tier = -1) = 0;
    virtual bool CheckHasTutorialDailyBonus() = 0;
    virtual bool CheckHasTutorialDailyBonusIap() = 0;
    virtual bool CheckHasTutorialCombo() = 0;
    virtual bool CheckHasTutorialHappyHand() = 0;
    virtual bool CheckHasTutorialUpgradeReminder() = 0;
    virtual bool CheckHasTutWorldTour() = 0;
    virtual bool CheckHasTutUpgradeDelivery() = 0;
    virtual bool CheckHasTutByKeyTut(const std::string& key) = 0;
    virtual bool CheckHasTutByKeyTutAndNotFinish(const std::string& key) = 0;
    virtual std::shared_ptr<TutorialModel> GetTutDataByKey(const std::string& key) const = 0;
    virtual void SetDataAndActiveTut(std::shared_ptr<TutorialModel> tutorial) = 0;
    virtual void ActiveTutorial() = 0;
    virtual bool CheckHasCurrentTutorial() const = 0;
    virtual bool IsShowingTut() const = 0;
    virtual bool IsShowingUpgradeDeliveryTut() const = 0;
    virtual void SetFinishCurrentTut() = 0;
    virtual void HideTut() = 0;
    virtual void ResetStepTutorial() = 0;
    virtual Vec2 GetPosBtnAds() const = 0;
    // The manager's `_currentTut`.
    virtual std::shared_ptr<TutorialModel>& CurrentTutorial() = 0;

    static bool CheckHasStep(const std::shared_ptr<TutorialModel>& tutorial);
    // Points the step that comes next at places that the caller worked out.
    static std::shared_ptr<TutorialModel> SetFocusPosition(std::shared_ptr<TutorialModel> tutorial, Vec2 first,
                                                           Vec2 second);
    static bool IsShowTutForBoost(BOOST_TYPE type);
    // The shop's row of a booster whose purchase lesson is current and not done gives its pack for nothing.
    static bool IsBoostFreeForTutorial(BOOST_TYPE type);
    static void ResetLastShowTut() { lastShowTut = nullptr; }

    static inline std::shared_ptr<TutorialModel> lastShowTut;
    static inline bool showTutUpgrade = false;

    // Handed down by the manager as it wakes: the manager itself, and its `CheckInitTutorialCondition`, which needs the
    // map's rules. Before any manager woke, they do nothing.
    static inline std::function<TutorialMapView*()> find;
    static inline Callback<bool> checkInitTutorialCondition;
    static inline const engine::FreshStart::Keep atLaunch{lastShowTut, showTutUpgrade, find,
                                                          checkInitTutorialCondition};

protected:
    ~TutorialMapView() = default;
};
