#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "foundation/values/bool_extra.h"

// Switches for a level's diagnostics, and keyboard shortcuts for a developer. It exists only where a developer put it
// in the scene, removes itself at the end of its first frame, and a player's build has none of it.
class Hero : public SingletonPersistent<Hero> {
    COMPONENT(Hero, SingletonPersistent<Hero>);

public:
    static bool LogChangeSpineState();
    // Deletes the empty folders that a project file lists, once a day; only folders inside the working folder.
    static void DeleteEmptyFolders();
    // The developer's keys of one frame.
    void HandleShortcuts();

    Vostrel::BOOL_EXTRA notFinishedTutorial = Vostrel::BOOL_EXTRA::FALSE;
    std::vector<int> editorForceBoosts_DynamicOffersRecommendedBoosters;
    bool forceBuyMode_DynamicOffersRecommendedBoosters = false;
    // Makes every recommended-booster gift the video one.
    bool forceAdsMode_DynamicOffersRecommendedBoosters = false;
    bool clearLogAtStartGP = false;
    bool logTimer = false;
    bool logSetupSpineTimescale = false;
    bool logTutorial = false;
    bool logUpgradeIndex = false;
    bool logFireCus = false;
    bool logDataRow = false;
    bool logOrders = false;
    bool logGenerateOrdersDetail = false;
    bool logChangeSpineState = false;
    bool logDemoCalcMenu = false;
    bool useUIGo = false;
    // The level's HUD in a development editor, which there is none of.
    Ref<Node> uiGo;
    float floatVar = 1;
    float floatVar2 = 2;
    float floatVar3 = 2;
    std::string stringVar;
    // A dish that takes the place of every dish ordered.
    std::string overrideOrder;
    int findFoodOrder_Item = 0;
    int findFoodOrder_Type = 0;
    // The items, and the elements of their rules, that are traced in the log.
    std::string unlockedDebugItemName;
    std::string interactToChangeStateItemName;
    int interactToChangeStateElementIndex = -1;
    std::string interactToCreateOtherItemName;
    int interactToCreateOtherItemElementIndex = -1;
    std::string changeStateToChangeStateItemName;
    int changeStateToChangeStateElementIndex = -1;
    std::string createOtherItemWhenChangeSpineStateItemName;
    int createOtherItemWhenChangeSpineStateItemNameElementIndex = -1;
    bool cheatUnlockRest = false;
    int forceOpenMapRest = -1;

#if VELMORA_DEVELOPER_TOOLS
protected:
    void Start() override;
    void Update() override;
#endif

private:
    void DemoCalcMenu() const;
};
