/*
 * Turns the texts of a received event into lists of restaurant ids, best players and totals.
 * OnReceived runs one step per kind of text, and a text that fails to parse as JSON is passed over
 * without stopping the other steps.
 */
#include "events/weekly/model_event.h"

namespace {

std::optional<ModelBestPlayer> ReadLeader(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return ParseJson<ModelBestPlayer>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void ModelEvent::OnReceived() {
    ParseListRest();
    GetBestPlayer();
    GetTotalScoreRestaurant();
}

void ModelEvent::ParseListRest() {
    if (rest_ids.empty()) return;
    Json ids;
    try {
        ids = Json::Parse(rest_ids);
    } catch (const JsonError&) {
        return;
    }
    if (!ids.IsArray()) return;
    list_res.clear();
    list_id_rest.clear();
    for (const Json& id : ids.Items()) {
        if (!id.IsNumber() && !id.IsString()) continue;
        list_res.push_back(id.IsString() ? id.AsString() : Strings::ToString(id.AsLong()));
        // Text that is no int adds 0, so both lists stay the same length: [3, "x"] gives {"3",
        // "x"} and {3, 0}.
        list_id_rest.push_back(Strings::TryParseInt(list_res.back()).value_or(0));
    }
}

void ModelEvent::GetBestPlayer() {
    // An empty or unreadable text still adds an entry, nullopt, so the later ones keep their
    // positions.
    for (const std::string* lead : {&lead_0, &lead_1, &lead_2}) best_player.push_back(ReadLeader(*lead));
}

void ModelEvent::GetTotalScoreRestaurant() {
    for (const std::string* total : {&total_0, &total_1, &total_2}) list_total_score.push_back(*total);
}

int ModelEvent::RestIdAt(int index) const {
    if (index < 0 || index >= static_cast<int>(list_res.size())) return 0;
    const auto id = Strings::TryParseInt(list_res[index]);
    return id && *id > 0 ? *id : 0;
}
