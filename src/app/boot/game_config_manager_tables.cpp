/*
 * Gives GameConfigManager its knowledge of the features' tables through four functions stored in
 * featureTables: making, loading, clearing before a reload, and resetting the day. Nothing is
 * loaded when they are handed down; the manager's own code calls them later. LoadTables fills the
 * tables one after another, from the build's copy or the regular one according to a flag. Two of
 * the manager's methods also live here: a map load that falls back to the build's copy, and an
 * export of starter packs.
 */
#include "app/boot/game_config_manager_tables.h"

#include "app/guide/table_tutorial_map.h"
#include "app/what_new/table_what_new.h"
#include "content/bundles/table_bundle_game_play.h"
#include "content/bundles/table_bundle_ui.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/config/table_global.h"
#include "data/config/table_language.h"
#include "data/config/table_store.h"
#include "data/config/table_upgrade.h"
#include "data/rules/game_utils.h"
#include "engine/io/files.h"
#include "events/daily_bonus/table_daily_bonus.h"
#include "events/happiness/table_happiness.h"
#include "events/lollipop/table_lollipop.h"
#include "events/mini_game/table_mini_game.h"
#include "events/recipes/table_event_collection.h"
#include "events/special/table_special_event.h"
#include "events/spin_wheel/table_spin_wheel.h"
#include "events/star_gift/table_star_gift.h"
#include "foundation/diagnostics/debug_utils.h"
#include "foundation/events/event_manager.h"
#include "level/boosters/table_recommend_boost.h"
#include "progression/map_table/table_map.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/table_achievement.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "shop/ads/table_ads.h"
#include "shop/coin_packs/table_coin_pack.h"
#include "shop/dynamic_offers/table_dynamic_offer.h"
#include "shop/feedback/table_fake_iap.h"
#include "shop/flavor_pack/table_flavor_pack.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/piggy_bank/table_piggy_bank.h"
#include "shop/special_offers/table_gem_special_offer.h"
#include "shop/special_offers/table_special_offer.h"
#include "shop/special_offers/table_special_offer_v2.h"
#include "shop/starter_packs/starterpack_type.h"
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
#include "shop/store/table_store_common.h"
#include "social/chat/table_social_sticker.h"
#include "social/profile/table_trophy.h"
#include "social/profile/table_user_avatar.h"
#include "social/teams/table_social.h"
#include "social/teams/table_social_avatar.h"
#include "ui/audio/table_audio.h"
#include "upgrades/decorations/table_decorate.h"

// The configuration's manager where it knows the features: the tables it loads, in their order (tests and the packer's
// checks may rely on what loads first), and those it makes or clears itself. The data floor holds them declared only,
// and runs what is handed down here.

namespace {

// The pointer is assigned after the load has returned, so a load that throws leaves the earlier
// table in place.
template <class Table>
void Load(std::shared_ptr<Table>& table, bool inBuild) {
    table = inBuild ? Table::LoadInBuildCfg() : Table::LoadCfg();
}

void MakeTables(GameConfigManager& tables) {
    tables.tableDecorate = std::make_shared<TableDecorate>();
    tables.adsConfig = std::make_shared<TableAds>();
    // The defaults are set at once, because the remote configuration may later overwrite only some
    // of the fields.
    tables.adsConfig->InitDefaultConfig();
}

void ClearBeforeReload() {
    GemPackManager::ResetPiggyBankCurrentData();
}

void ResetDay() {
    AchievementManager::CheckResetDateTimeAchievement(-1, false);
    AchievementManager::ResetScoreCurrentDay();
}

// Declared ahead so that HandDownFeatureTables can take its address; the body stands at the end.
void LoadTables(GameConfigManager& tables, bool inBuild);

}  // namespace

void HandDownFeatureTables() {
    GameConfigManager::featureTables = {
        .make = MakeTables, .load = LoadTables, .clearBeforeReload = ClearBeforeReload, .resetDay = ResetDay};
}

// Reloads the map's table alone. An exception from the regular copy is logged and the build's copy
// is used, while one from the build's copy goes on to the caller.
void GameConfigManager::GetTableMapPersistent() {
    try {
        tableMap = TableMap::LoadCfg();
    } catch (const std::exception& error) {
        DebugUtils::LogException(error);
        tableMap = TableMap::LoadInBuildCfg();
    }
}

// Writes the starter packs to a file, adding a SUPER_WELCOME pack for each restaurant that has a
// BEGINNER_PACK but no SUPER_WELCOME yet. The added packs take their offer from restaurant 4's.
// The table in memory is not changed.
void GameConfigManager::ExportStarterPackJson() const {
    constexpr int kModelRestaurant = 4;
    constexpr int kBeginner = static_cast<int>(STARTERPACK_TYPE::BEGINNER_PACK);
    constexpr int kSuper = static_cast<int>(STARTERPACK_TYPE::SUPER_WELCOME);
    const std::vector<StarterPackItemCfg>& packs = tableStarterPack->listCfg;
    // Gives a pointer to the first matching pack inside `packs`, or null. The loop below relies on
    // it being that very element and not a copy.
    const auto find = [&](int resId, int type) {
        return FindIf(packs, [&](const StarterPackItemCfg& pack) { return pack.resId == resId && pack.type == type; });
    };

    // Null when restaurant 4 has no such pack. Then nothing is added, and the existing packs are
    // still sorted and written.
    const StarterPackItemCfg* model = find(kModelRestaurant, kSuper);
    // Additions go to this copy while the loop walks the original. Growing the list being walked
    // could move its elements and break the loop's references and the pointers from `find`.
    std::vector<StarterPackItemCfg> exported = packs;
    for (const StarterPackItemCfg& pack : packs) {
        // Comparing addresses lets through just the first BEGINNER_PACK of a restaurant. If
        // restaurant 7 has two of them and no SUPER_WELCOME, the first adds st_super_7 and the
        // second is skipped; restaurant 4 is skipped because it has the model itself.
        if (!model || &pack != find(pack.resId, kBeginner) || find(pack.resId, kSuper)) continue;
        // Starts as a copy of the beginner pack, so fields not set below, the restaurant's id
        // among them, keep that pack's values.
        StarterPackItemCfg& added = exported.emplace_back(pack);
        added.name = Format("st_super_{}", pack.resId);
        added.type = kSuper;
        added.rewards = model->rewards;
        added.rewards_new = model->rewards_new;
        added.price = model->price;
        added.productId = model->productId;
    }
    // Pairs compare by restaurant first and by type within it, which moves the added packs from
    // the end of the list to their restaurant's others.
    SortBy(exported, [](const StarterPackItemCfg& pack) { return std::pair(pack.resId, pack.type); });
    // With no packs nothing is written, and a file from an earlier export stays as it is.
    if (!exported.empty()) Files::Write(Files::DataPath("table_stater_pack_super.json"), WriteJson(exported));
}

namespace {

// The flag holds for the whole block, so regular and built-in copies are not mixed within one
// pass. An exception from one table ends the pass there: those before it are already replaced,
// those after it keep what they had. A new table needs its line here, at a place that suits what
// must load before it.
void LoadTables(GameConfigManager& tables, bool inBuild) {
    Load(tables.tableMap, inBuild);
    Load(tables.tableBundleGameplay, inBuild);
    Load(tables.tableAudio, inBuild);
    Load(tables.tableBundleUI, inBuild);
    Load(tables.tableLollipop, inBuild);
    Load(tables.tableStore, inBuild);
    Load(tables.tableDailyBonus, inBuild);
    Load(tables.tableHappiness, inBuild);
    Load(tables.tableStarterPack, inBuild);
    Load(tables.tableBooster, inBuild);
    Load(tables.tableBundle, inBuild);
    Load(tables.tableStoreCommon, inBuild);
    Load(tables.tableIAP, inBuild);
    Load(tables.tableSocialAvatar, inBuild);
    Load(tables.tableAchievement, inBuild);
    Load(tables.tableTutorialMap, inBuild);
    Load(tables.tableUserAvatar, inBuild);
    Load(tables.tableSocial, inBuild);
    Load(tables.tableGlobal, inBuild);
    Load(tables.tableTrophy, inBuild);
    Load(tables.tableLucky, inBuild);
    Load(tables.tableWhatNew, inBuild);
    Load(tables.tableLanguage, inBuild);
    Load(tables.tableCoinPack, inBuild);
    Load(tables.tableSocialSticker, inBuild);
    Load(tables.tableRecommendBoost, inBuild);
    Load(tables.tableSpecialOffer, inBuild);
    Load(tables.tableDailyQuest, inBuild);
    Load(tables.tableStarterPackSuper, inBuild);
    Load(tables.tableStarterPackMega, inBuild);
    Load(tables.tablePiggyBank, inBuild);
    Load(tables.tableStarterPackFailure, inBuild);
    Load(tables.tableFailurePack, inBuild);
    Load(tables.tableStarterPackAB, inBuild);
    Load(tables.talbeMiniGame, inBuild);
    Load(tables.tableSpecialEvent, inBuild);
    Load(tables.tableCollectEvent, inBuild);
    Load(tables.tableStarterPackV2, inBuild);
    Load(tables.tableStarGift, inBuild);
    Load(tables.tableFakeIAP, inBuild);
    Load(tables.tableGemSpecialOffer, inBuild);
    Load(tables.tableFlavorPack, inBuild);
    Load(tables.tableSpecialOfferV2, inBuild);
    Load(tables.tableDynamicOffer, inBuild);
    // Not one of the block: the wheel keeps the game's own copy from the first load on. Its file marks nothing dirty,
    // and no reload or fallback of the block replaces it.
    if (!tables.tableSpinWheel) tables.tableSpinWheel = TableSpinWheel::LoadInBuildCfg();
}

}  // namespace
