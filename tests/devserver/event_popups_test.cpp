#include "devserver/game_server.h"
#include "engine/io/files.h"
#include "harness/engine_test.h"

namespace {

using namespace engine;

class EventPopupsServerTest : public GameServerTest {
protected:
    EventPopupsServerTest() {
        Files::Write(Files::Join(TestFolder(), "server/event_popups.json"),
                     R"({"popups": [{"id": 7, "condition": {"count_down_in": 3600}}]})");
    }

    // When the popup's countdown ends, as the player's fetch says.
    DateTime EndFor(const Player& player) const {
        const Json list = Call(player, "event_popup_get")["data"];
        const Json condition = Json::Parse(list.Items().at(0)["show_condition"].AsString());
        return *DateTime::TryParseExact(condition["count_down_to"].AsString(), "yyyy/MM/dd HH:mm:ss");
    }
};

// A popup's countdown ends where its first offer to the player said, however often the list is fetched; another
// player's first offer starts its own.
TEST_F(EventPopupsServerTest, APopupsCountdownRunsDownFromThePlayersFirstOffer) {
    const Player first = LogIn("first-phone");
    const DateTime end = EndFor(first);
    Clock::JumpWallClock(600);
    EXPECT_EQ(EndFor(first), end);
    const Player later = LogIn("later-phone");
    EXPECT_NEAR((EndFor(later) - end).TotalSeconds(), 600, 2);
    Clock::JumpWallClock(3600);
    EXPECT_EQ(EndFor(first), end) << "an offer that ended starts again";
}

}  // namespace
