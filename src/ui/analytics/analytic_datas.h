#pragma once

#include "engine/engine.h"

// The analytics map that goes with a currency change: {{"change_type", "GAME_WIN"}, {"location", "GAMEPLAY"}}, any Json
// object, or {} for a change that is not reported. Copies share one map, so that what a store writes for one item of a
// reward is still there for the next.
class AnalyticDatas {
public:
    AnalyticDatas() : AnalyticDatas(Json()) {}
    AnalyticDatas(std::nullptr_t) : AnalyticDatas() {}
    AnalyticDatas(std::initializer_list<Json::Member> members) : AnalyticDatas(Json(members)) {}
    AnalyticDatas(Json map) : map_(std::make_shared<Json>(std::move(map))) {}

    int Size() const { return map_->Size(); }
    Json& operator[](std::string_view name) const { return (*map_)[name]; }
    operator Json&() const { return *map_; }

private:
    std::shared_ptr<Json> map_;
};
