#include "events/rivals/uikr_rank_icon.h"
#include "events/rivals/event_rank_data.h"
#include "harness/engine_test.h"

using KitchenRival::EVENT_TYPE;

// Before a place the badge is the kind's start medal; the podium has its own medals, and the rest a number.
TEST(RaceBadge, ShowsTheStartMedalUntilThereIsAPlace) {
    const auto row = [](int rank, int score) {
        auto data = std::make_shared<KitchenRival::EventRankData>();
        data->rank = rank;
        data->score = score;
        return data;
    };
    const struct {
        KitchenRival::RankRow rank;
        std::string sprite;
        bool number;
    } cases[] = {
        {nullptr, "medal_start1", false},
        {row(0, 0), "medal_start1", false},
        {row(2, 5), "medal_rank_text2", false},
        {row(7, 3), "medal_normal", true},
    };
    for (const auto& one : cases) {
        const auto [sprite, number] = UIKRRankIcon::BadgeOf(EVENT_TYPE::JOYOUS_JAMBOREE, one.rank);
        EXPECT_EQ(sprite, one.sprite);
        EXPECT_EQ(number, one.number) << one.sprite;
    }
}
