#pragma once

#include "engine/engine.h"

class DataDailyQuest;
struct TableDailyQuest;

// What every part of the daily quests keeps asking.
namespace DailyQuestContext {

DataDailyQuest& Store();
const TableDailyQuest& Table();
// Reads a stored JSON array of ids; an empty or broken text is an empty list.
std::vector<int> ReadIds(const std::string& text);
std::string WriteIds(const std::vector<int>& ids);

}  // namespace DailyQuestContext
