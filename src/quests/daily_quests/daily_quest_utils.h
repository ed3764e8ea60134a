#pragma once

#include "engine/engine.h"

// Finds the quests that are complete and have not been announced.
class DailyQuestUtils {
public:
    static void CheckUnClaimItems();
    static bool HasUnClaimItem();
    // Takes the last of them and marks it announced.
    static void GetUnClaimData(std::string& title, int& questId);
};
