// Answers the game's tester check with yes, as the server does for a tester's device: a developer build then shows
// its cheat panel and the account page its switch.
#include "app/boot/game_manager.h"
#include "drive/script.h"

namespace drive {
namespace {

void Tester(const Arguments&) {
    GameManager::OnTesterAnswer(true);
}

const Step kTester("tester", "", Tester);

}  // namespace
}  // namespace drive
