#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"
#include "level/tutorial/tutorial_event.h"

enum class TypeAudio;
struct UpgradeData;

namespace Gameplay {

// The one road from a running level to the rest of the game.
class APIManager : public SingletonTiny<APIManager> {
public:
    std::string DecryptString(const std::string& text);

    // Null when the current restaurant has no upgrade rows.
    const std::vector<UpgradeData>* GetUpgradeDatas();
    int GetUpgradeIndex(const std::string& upgradeName);
    int GetMaxUpgradeIndex(const std::string& upgradeName);

    // A restaurant, level or stage below 1 means the current one.
    bool IsFinishedTutorial(TutorialEvent trigger, int rest = -1, int level = -1, int stage = -1);
    void SetFinishedTutorial(TutorialEvent trigger, int rest = -1, int level = -1, int stage = -1,
                             bool setPreviousLevels = false);
    bool IsReplay(int rest, int level, int stage);

    void PlaySound(TypeAudio type, bool force = false);
    void PlaySound(const std::string& type, const std::string& itemName, float playTime, float delay);
    void PlaySound_TapFood(const std::string& code, float delay);
    void SetupSounds(const std::vector<std::string>& females, const std::vector<std::string>& males);
};

}  // namespace Gameplay
