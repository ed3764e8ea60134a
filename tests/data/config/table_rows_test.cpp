/*
 * Reads the built-in tables from their JSON files, writes them back and compares the two, then
 * looks up the products they name in the store's table. One template does this for a table type
 * and a second repeats it for a list of types, so a new table is covered by adding its type to
 * that list. A separate test covers the end date of a promotion.
 */
#include "data/config/table_store.h"
#include "engine/io/files.h"
#include "events/daily_bonus/table_daily_bonus.h"
#include "events/happiness/table_happiness.h"
#include "events/lollipop/table_lollipop.h"
#include "events/mini_game/table_mini_game.h"
#include "events/recipes/table_event_collection.h"
#include "events/special/table_special_event.h"
#include "events/star_gift/table_star_gift.h"
#include "harness/engine_test.h"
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
#include "shop/store/table_store_common.h"
#include "social/chat/table_social_sticker.h"
#include "social/profile/table_trophy.h"
#include "social/profile/table_user_avatar.h"
#include "social/teams/table_social.h"
#include "social/teams/table_social_avatar.h"

namespace {

// TABLE_NAME doubles as the file name here, so it must match a file under assets/tables.
Json Source(const char* file) {
    return Json::Parse(Files::Read(SourcePath(Format("assets/tables/{}", file))));
}

// Reading ignores a key that no field has, so a misspelt one shows as missing when the rows are written back.
void ExpectKeysKept(const Json& source, const Json& read, const std::string& path) {
    // Walks the source's keys, not the read copy's, so fields that the file leaves out may appear
    // in the copy. Values are not compared, just keys and list lengths.
    for (const auto& [key, value] : source.Members()) {
        EXPECT_TRUE(read.Has(key)) << path << "/" << key;
        ExpectKeysKept(value, read[key], path + "/" + key);
    }
    // A copy of another length ends this call here, before the loop below could index past its
    // end.
    ASSERT_EQ(source.Items().size(), read.Items().size()) << path;
    for (int i = 0; i < Count(source.Items()); ++i) ExpectKeysKept(source.Items()[i], read.Items()[i], path);
}

// Whatever names a product must name one of the store's, and beside a price in dollars, at that price.
void ExpectProductsSold(const Json& row, const char* file) {
    // Static, so the store file is parsed once and shared by the tables checked after it.
    static const auto store = FromJson<TableStore>(Source(TableStore::TABLE_NAME));
    for (const auto& [key, value] : row.Members()) {
        ExpectProductsSold(value, file);
        if (key != "productId" && key != "product_id") continue;
        // The price check allows a cent of rounding: 5 beside a store price of 4.99 differs by
        // 0.01, which is under 0.011.
        const IAPPack* pack = FindIf(store.iapPackCfg, [&](const IAPPack& p) { return p.id == value.AsString(); });
        ASSERT_TRUE(pack) << file << ": " << value.AsString();
        // Failure packs round their price to whole dollars.
        EXPECT_NEAR(pack->price, row["price"].AsFloat(), 0.011f) << file << ": " << pack->id;
    }
    for (const Json& item : row.Items()) ExpectProductsSold(item, file);
}

template <class Table>
void CheckRows() {
    const Json source = Source(Table::TABLE_NAME);
    Table table;
    // Picks at compile time what the JSON maps to: the field a table hands out through Contents(),
    // or the table itself. Reading and writing then go through the same field, so the text written
    // back shows what the table kept.
    const Field contents = [&]() -> Field {
        if constexpr (requires { table.Contents(); }) {
            return table.Contents();
        } else {
            return table;
        }
    }();
    ReadField(source, contents);
    ExpectKeysKept(source, WriteField(contents), Table::TABLE_NAME);
    ExpectProductsSold(source, Table::TABLE_NAME);
}

// Runs the types in order. A failed ASSERT leaves just the helper it is in, so the tables after it
// are still checked.
template <class... Tables>
void CheckRowsOf() {
    (CheckRows<Tables>(), ...);
}

}  // namespace

TEST(TableRows, UseKnownKeysAndSellRegisteredProducts) {
    CheckRowsOf<TableLollipop, TableStore, TableDailyBonus, TableHappiness, TableStarterPack, TableBundle,
                TableStoreCommon, TableIAP, TableSocialAvatar, TableUserAvatar, TableSocial, TableTrophy, TableLuckyBox,
                TableCoinPack, TableSocialSticker, TableSpecialOffer, TableStarterPackSuper, TableStarterPackMega,
                TablePiggyBank, TableStarterPackFailure, TableFailurePack, TableStarterPackAB, TableMiniGame,
                TableSpecialEvent, TableEventCollection, TableStarterPackV2, TableStarGift, TableFakeIAP,
                TableGemSpecialOffer, TableFlavorPack, TableSpecialOfferV2, TableDynamicOffer>();
}

TEST(TableRows, APromotionRunsUntilItsEnd) {
    // No end means no promotion, and text that is not a date counts as still running.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"2001/01/01 00:00:00", false}, {"2999/01/01 00:00:00", true}, {"soon", true}};
    for (const auto& [end, available] : cases) {
        IAPItemCfg row;
        row.promoteExpriedAt = end;
        EXPECT_EQ(row.IsPromoteAvailable(), available) << end;
    }
}
