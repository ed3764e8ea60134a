// What the simulated advert network does next, for scripts that need one road of it. Without this step an advert waits
// for taps on its own close button, as a player's would.
#include "drive/player.h"
#include "drive/script.h"
#include "platform/adverts.h"

namespace drive {
namespace {

using platform::SimulatedAdverts::Answer;

void Advert(const Arguments& args) {
    const std::string& word = args.Word(0);
    if (word == "watch") return platform::SimulatedAdverts::Preset(Answer::Watch);
    if (word == "skip") return platform::SimulatedAdverts::Preset(Answer::Skip);
    if (word == "tap") return platform::SimulatedAdverts::Preset(Answer::Player);
    if (word == "none") return platform::SimulatedAdverts::SetReady(false);
    if (word == "ready") return platform::SimulatedAdverts::SetReady(true);
    if (word == "fail") return platform::SimulatedAdverts::SetShowFails(true);
    if (word == "show") return platform::SimulatedAdverts::SetShowFails(false);
    throw Failure("advert takes watch, skip, tap, none, ready, fail or show, not " + word);
}

const Step kAdvert("advert", "watch | skip | tap | none | ready | fail | show", Advert);

}  // namespace
}  // namespace drive
