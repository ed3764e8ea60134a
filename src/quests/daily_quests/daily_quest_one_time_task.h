#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The quests that are offered only until they are claimed once.
class DailyQuestOneTimeTask {
public:
    static void AddToList(int questId);
    static bool IsCompleteTask(int questId);
    static std::vector<int> ParseList();
    static void SaveList();
    // The next use reads the save again, as after the save was replaced.
    static void Forget() { listOneTimeTask.reset(); }

private:
    static std::vector<int>& List();
    static inline std::optional<std::vector<int>> listOneTimeTask;
    static inline const engine::FreshStart::Keep atLaunch{listOneTimeTask};
};
