#include "app/guide/table_tutorial_map.h"
#include "app/what_new/table_what_new.h"
#include "content/bundles/table_bundle_game_play.h"
#include "content/bundles/table_bundle_ui.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_language.h"
#include "events/daily_bonus/table_daily_bonus.h"
#include "events/happiness/table_happiness.h"
#include "events/lollipop/table_lollipop.h"
#include "events/mini_game/table_mini_game.h"
#include "events/recipes/table_event_collection.h"
#include "events/special/table_special_event.h"
#include "events/spin_wheel/table_spin_wheel.h"
#include "events/star_gift/table_star_gift.h"
#include "level/boosters/table_booster.h"
#include "level/boosters/table_recommend_boost.h"
#include "progression/map_table/table_map.h"
#include "quests/achievements/table_achievement.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "shop/coin_packs/table_coin_pack.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/feedback/table_fake_iap.h"
#include "shop/flavor_pack/table_flavor_pack.h"
#include "shop/piggy_bank/table_piggy_bank.h"
#include "shop/special_offers/table_gem_special_offer.h"
#include "shop/special_offers/table_special_offer.h"
#include "shop/special_offers/table_special_offer_v2.h"
#include "shop/starter_packs/table_failure_pack.h"
#include "shop/starter_packs/table_starter_pack.h"
#include "shop/starter_packs/table_starter_pack_ab.h"
#include "shop/starter_packs/table_starter_pack_failure.h"
#include "shop/starter_packs/table_starter_pack_mega.h"
#include "shop/starter_packs/table_starter_pack_super.h"
#include "shop/starter_packs/table_starter_pack_v2.h"
#include "shop/store/table_bundle.h"
#include "shop/store/table_iap.h"
#include "shop/store/table_lucky_box.h"
#include "shop/store/table_store.h"
#include "shop/store/table_store_common.h"
#include "social/chat/table_social_sticker.h"
#include "social/profile/table_trophy.h"
#include "social/profile/table_user_avatar.h"
#include "social/teams/table_social.h"
#include "social/teams/table_social_avatar.h"
#include "ui/audio/table_audio.h"

namespace {

template <class Table>
void Load(std::shared_ptr<Table>& table, bool inBuild) {
    table = inBuild ? Table::LoadInBuildCfg() : Table::LoadCfg();
}

}  // namespace

void GameConfigManager::LoadTables(bool inBuild) {
    Load(tableMap, inBuild);
    Load(tableBundleGameplay, inBuild);
    Load(tableAudio, inBuild);
    Load(tableBundleUI, inBuild);
    Load(tableLollipop, inBuild);
    Load(tableStore, inBuild);
    Load(tableDailyBonus, inBuild);
    Load(tableHappiness, inBuild);
    Load(tableStarterPack, inBuild);
    Load(tableBooster, inBuild);
    Load(tableBundle, inBuild);
    Load(tableStoreCommon, inBuild);
    Load(tableIAP, inBuild);
    Load(tableSocialAvatar, inBuild);
    Load(tableAchievement, inBuild);
    Load(tableTutorialMap, inBuild);
    Load(tableUserAvatar, inBuild);
    Load(tableSocial, inBuild);
    Load(tableGlobal, inBuild);
    Load(tableTrophy, inBuild);
    Load(tableLucky, inBuild);
    Load(tableWhatNew, inBuild);
    Load(tableLanguage, inBuild);
    Load(tableCoinPack, inBuild);
    Load(tableSocialSticker, inBuild);
    Load(tableRecommendBoost, inBuild);
    Load(tableSpecialOffer, inBuild);
    Load(tableDailyQuest, inBuild);
    Load(tableStarterPackSuper, inBuild);
    Load(tableStarterPackMega, inBuild);
    Load(tablePiggyBank, inBuild);
    Load(tableStarterPackFailure, inBuild);
    Load(tableFailurePack, inBuild);
    Load(tableStarterPackAB, inBuild);
    Load(talbeMiniGame, inBuild);
    Load(tableSpecialEvent, inBuild);
    Load(tableCollectEvent, inBuild);
    Load(tableStarterPackV2, inBuild);
    Load(tableStarGift, inBuild);
    Load(tableSpinWheel, inBuild);
    Load(tableFakeIAP, inBuild);
    Load(tableGemSpecialOffer, inBuild);
    Load(tableFlavorPack, inBuild);
    Load(tableSpecialOfferV2, inBuild);
    Load(tableDynamicOffer, inBuild);
}
