#pragma once

#include "engine/engine.h"
#include "ui/analytics/analytic_datas.h"

// Adds the entries of a currency event to the caller's analytics map, in the order of the calls, and sends it.
class ChangeReport {
public:
    // Starts with the levels that place the player.
    explicit ChangeReport(AnalyticDatas analyticDatas);

    // The caller asks for a report by passing a map with entries of its own.
    static bool IsWanted(const AnalyticDatas& analyticDatas) { return analyticDatas.Size() > 0; }

    ChangeReport& Add(std::string_view name, Json value);
    ChangeReport& Values(int change, int after, int before);
    ChangeReport& Step();
    ChangeReport& Level();
    // The level as the level controller holds it, also in replays and endless levels.
    ChangeReport& BuiltLevel();
    ChangeReport& Database();
    void Send(std::string_view eventName) const;

private:
    AnalyticDatas entries;
};
