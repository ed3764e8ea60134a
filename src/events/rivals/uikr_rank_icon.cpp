/*
 * Picks a badge sprite from a race kind and a rank row, then loads it into one image. ChangeState
 * relies on BadgeOf for the choice and writes the place as text just when the sprite has no number
 * of its own.
 */
#include "events/rivals/uikr_rank_icon.h"

#include "events/rivals/event_base.h"
#include "events/rivals/kitchen_rival_event_manager.h"

COMPONENT_FIELDS(UIKRRankIcon, imgRank, txtRank);

using KitchenRival::EVENT_TYPE;

// A missing row, or one with rank 0 and score 0, gives the start medal. Rank 2 gives
// "medal_rank_text2" without text; rank 4 gives "medal_normal" with the text 4.
std::pair<std::string, bool> UIKRRankIcon::BadgeOf(EVENT_TYPE kind, const KitchenRival::RankRow& rank) {
    const std::string start = Format("medal_start{}", static_cast<int>(kind));
    if (!rank) return {start, false};
    if (rank->rank == 0 && rank->score == 0) return {start, false};
    if (rank->rank > 3) return {"medal_normal", true};
    return {Format("medal_rank_text{}", rank->rank), false};
}

void UIKRRankIcon::ShowSprite(const std::string& name) {
    const Ref<Image> image = imgRank;
    KitchenRival::EventManager::LoadSprite(name, [image](Sprite sprite) {
        if (!image) return;
        image->sprite = sprite;
        // Shows the image again after HideRankImg, or hides it when the load brought no sprite.
        image->SetActive(static_cast<bool>(sprite));
    });
}

void UIKRRankIcon::ChangeState(const KitchenRival::EventBase& race, const KitchenRival::RankRow& rank) {
    if (!rank) return DontJoinEvent(race.GetEventType());
    const auto [sprite, withText] = BadgeOf(race.GetEventType(), rank);
    txtRank->SetActive(withText);
    if (withText) txtRank->SetText(Strings::ToString(rank->rank));
    ShowSprite(sprite);
}

void UIKRRankIcon::DontJoinEvent(EVENT_TYPE eventType) {
    txtRank->SetActive(false);
    // Hidden first, so the previous medal isn't seen while the start medal loads.
    HideRankImg();
    ShowSprite(Format("medal_start{}", static_cast<int>(eventType)));
}

void UIKRRankIcon::GreyOutBadge() {
    txtRank->SetActive(false);
    ShowSprite("medal_start_greyout");
}

void UIKRRankIcon::HideRankImg() {
    imgRank->SetActive(false);
}
