/*
 * Fills one row of the reward list from the tier at its index in APIEventManager::listEventReward.
 * InitUiData parses the tier's reward text, writes its rank range, asks for the cup sprite, which
 * may arrive later, and then shows either the all-boosts layout or one slot per reward type. The
 * panel set at the end depends on the open UIEventLeaderBoard, whose own-row data tells whether
 * the player falls in this tier.
 */
#include "events/weekly/reward_event_item.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/ui_event_leader_board.h"
#include "social/profile/table_trophy.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_popup/reward_item.h"

COMPONENT_FIELDS(RewardEventItem, txtRank, txtAllBoost, txtGemAll, txtInfinityAll, rewardItem, objCup, objAllBoost,
                 objHeartInfinity, imgCup, imgGemAll, imgNo1, bgPanel, sprNormal, sprMe, bgRankRect);

namespace {

// A rank_to of exactly this value is written as an infinity sign; 11 to 50 reads "11 - 50".
constexpr int kOpenEnd = 99999;

// The result points into `rewards`, so it is good only while that vector lives unchanged. Null
// means no reward of the type; of two with the same type the first wins.
const GameRewardItem* FirstOf(const std::vector<GameRewardItem>& rewards, REWARD_TYPE type) {
    const auto found = std::find_if(rewards.begin(), rewards.end(), [type](const auto& r) { return r.type == type; });
    return found == rewards.end() ? nullptr : &*found;
}

}  // namespace

std::vector<GameRewardItem> RewardEventItem::ParseListReward(const std::string& json) {
    if (json.empty()) return {};
    try {
        return ParseJson<std::vector<GameRewardItem>>(json);
    } catch (const std::exception&) {
        return {};
    }
}

std::string RewardEventItem::RankText(int rankFrom, int rankTo) {
    if (rankFrom == rankTo) return Strings::ToString(rankFrom);
    const std::string end = rankTo == kOpenEnd ? std::string("<size= 20>∞</size>") : Strings::ToString(rankTo);
    return Strings::ToString(rankFrom) + " - " + end;
}

void RewardEventItem::InitUiData(int index) {
    indexItem = index;
    const auto& tiers = APIEventManager::listEventReward;
    // Without a tier for the index the row keeps what it showed before.
    if (!tiers || index < 0 || index >= static_cast<int>(tiers->size())) return;
    const ModelRewardEvent& tier = (*tiers)[index];
    const std::vector<GameRewardItem> rewards = ParseListReward(tier.reward_gift);

    txtRank->SetText(RankText(tier.rank_from, tier.rank_to));

    objCup->SetActive(tier.trophy_type != 0);
    if (tier.trophy_type != 0) {
        // The callback holds the image and a copy of the trophy id, since the row and the tier
        // list may both have changed by the time the bundle has loaded.
        const Ref<Image> cup = imgCup;
        const int trophy = tier.trophy_type;
        AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [cup, trophy](Atlas atlas) {
            const auto& table = GameConfigManager::Instance()->tableTrophy;
            if (!cup || !table || !atlas) return;
            for (const ModelTrophy& row : table->datas) {
                if (row.id != trophy) continue;
                if (const Sprite sprite = atlas.GetSprite(row.name_cup)) cup->sprite = sprite;
                return;
            }
        });
    }

    if (tier.has_all_boost >= 1) {
        objAllBoost->SetActive(true);
        txtAllBoost->SetText("x" + Strings::ToString(tier.has_all_boost) + " " +
                             I18nExtension::GetTextI18n("all_boosts"));
        const GameRewardItem* gem = FirstOf(rewards, REWARD_TYPE::GEM);
        imgGemAll->SetActive(gem != nullptr);
        if (gem) txtGemAll->SetText(Strings::ToString(gem->quantity));
        const GameRewardItem* heart = FirstOf(rewards, REWARD_TYPE::HEART);
        objHeartInfinity->SetActive(heart != nullptr);
        if (heart) txtInfinityAll->SetText(GameUtils::GetTimeString(heart->quantity));
        // Gems and hearts have labels of their own in this layout, so the ordinary slots are all
        // turned off.
        for (const Ref<RewardItem>& slot : rewardItem) slot->SetActive(false);
    } else {
        objAllBoost->SetActive(false);
        for (const Ref<RewardItem>& slot : rewardItem) {
            // The slot's own type picks its reward, so the order in the reward text does not
            // matter.
            const GameRewardItem* reward = FirstOf(rewards, slot->type);
            slot->SetActive(reward != nullptr);
            if (!reward) continue;
            slot->SetText(reward->type == REWARD_TYPE::HEART
                              ? GameUtils::GetTimeString(reward->quantity)
                              : UIUtils::GetPrefixTextItem(reward->type) + Strings::ToString(reward->quantity));
        }
    }

    const Ref<UIEventLeaderBoard> board = UIEventLeaderBoard::Instance();
    // The rank alone is not enough: rank 5 with a score of 0 leaves the tier 4 to 10 in its normal
    // panel.
    const bool mine = board && board->myItemRankingData && board->myItemRankingData->score >= 1 &&
                      tier.Holds(board->myItemRankingData->rank);
    bgPanel->sprite = Sprite::Find(mine ? sprMe : sprNormal);
}
