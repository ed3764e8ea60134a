#pragma once

#include "data/save/record_store.h"
#include "engine/engine.h"

namespace EventCL {

// The progress of one ingredient, or of the final dish.
struct ScoreEventDataModel {
    int score = 0;
    int isClaim = 0;
    int id = 0;
    FIELDS(score, isClaim, id);
};

// The progress of one recipe, with its items in the order first touched.
struct ScoreEventData {
    std::vector<ScoreEventDataModel> data;
    FIELDS(data);
};

}  // namespace EventCL

// The save category of recipe collections, by event id.
class DataEventCollection : public RecordStore<EventCL::ScoreEventData> {
public:
    // Stored saves have this prefix and DataEventFood's the wrong way round.
    std::string StorageKeyPrefix() const override { return "evt_food"; }
    void LoadAllDatas(const std::string& intDatas = {}, const std::string& floatDatas = {},
                      const std::string& stringDatas = {}) override;

    // What was never touched reads as all zeros, and is not stored.
    EventCL::ScoreEventData GetModelData(int eventId) { return Records().GetOr(eventId); }
    EventCL::ScoreEventDataModel GetScoreEventDataModel(int eventId, int itemId);
    int GetScore(int eventId, int itemId) { return GetScoreEventDataModel(eventId, itemId).score; }

    void AddScore(int eventId, int itemId, int points);
    void SetClaim(int eventId, int itemId);

protected:
    OrderedMap<int, EventCL::ScoreEventData>& Records() override;

private:
    EventCL::ScoreEventDataModel& Touch(int eventId, int itemId);
    void MoveMisfiledScores();
    void AddChangedData(int eventId);

    bool checkedForMisfiledScores = false;
};
