#include "shop/starter_packs/starter_pack_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "foundation/time/date_time_utils.h"
#include "harness/game_test.h"
#include "harness/reward_test.h"
#include "harness/store_test.h"
#include "level/play/gameplay_manager.h"
#include "platform/local_notifications.h"
#include "progression/rules/api_item_map_support.h"
#include "server/network/internet_manager.h"
#include "shop/purchases/iap_manager.h"
#include "shop/starter_packs/starter_pack_btn.h"
#include "shop/starter_packs/starter_pack_controller.h"
#include "shop/starter_packs/starter_pack_fail_new.h"
#include "shop/starter_packs/starter_pack_failure.h"
#include "shop/starter_packs/starter_pack_item_cfg.h"
#include "shop/starter_packs/table_failure_pack.h"
#include "shop/starter_packs/table_starter_pack.h"
#include "shop/starter_packs/table_starter_pack_ab.h"
#include "shop/starter_packs/table_starter_pack_failure.h"
#include "shop/starter_packs/table_starter_pack_super.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

constexpr int kRest = 4;

class StarterPackTest : public GameTest {
protected:
    static StarterPackManager& Packs() { return *StarterPackManager::Instance(); }
    static DataManagerBase& Store() { return *DataManager::GetDataModel().starterPack; }

    // What the map's step would pop now, and as which kind.
    static std::pair<const StarterPackItemCfg*, STARTERPACK_TYPE> Pop() {
        STARTERPACK_TYPE type = STARTERPACK_TYPE::NONE;
        const StarterPackItemCfg* row = Packs().GetCurrentPackData(kRest, type);
        if (row) Packs().ResetLevelPlayedCount(kRest);
        return {row, type};
    }
    static double SecondsLeft(STARTERPACK_TYPE type) {
        const DateTime end = type == STARTERPACK_TYPE::BEGINNER_PACK ? Packs().GetCounDown(kRest)
                                                                     : Packs().GetCountDownNewPack(kRest, type);
        return (end - DateTime::Now()).TotalSeconds();
    }
};

TEST_F(StarterPackTest, TheWelcomeSuperAndMegaPacksFollowEachOtherOnTheirOwnTimes) {
    ASSERT_FALSE(APIItemMapSupport::ListIdMap.empty());
    STARTERPACK_TYPE type{};
    EXPECT_FALSE(StarterPackManager::IsAvailable(APIItemMapSupport::ListIdMap.front(), type));

    // Nothing before the restaurant's first level is won, although the welcome pack is current.
    EXPECT_EQ(Pop(), std::make_pair(static_cast<const StarterPackItemCfg*>(nullptr), STARTERPACK_TYPE::BEGINNER_PACK));
    EXPECT_FALSE(StarterPackBtn::IsAvailable2(kRest, type));
    DataManager::SetLevelStage(kRest, 1, 1);

    // The first show starts the row's own time; then it pops again only after five more levels.
    auto [row, kind] = Pop();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(kind, STARTERPACK_TYPE::BEGINNER_PACK);
    EXPECT_NEAR(SecondsLeft(kind), row->count_down, 1);
    EXPECT_TRUE(StarterPackBtn::IsAvailable2(kRest, type));
    for (int played = 0; played < 4; ++played) {
        Packs().IncreaseLevelPlayedCount(kRest);
        EXPECT_EQ(Pop().first, nullptr) << played;
    }
    Packs().IncreaseLevelPlayedCount(kRest);
    EXPECT_NE(Pop().first, nullptr);

    // Its time passes: the super pack pops at once, with no level played, for its own two days.
    Clock::JumpWallClock(row->count_down + 1);
    std::tie(row, kind) = Pop();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(kind, STARTERPACK_TYPE::SUPER_WELCOME);
    EXPECT_EQ(Packs().GetPopupName(kind), UIConstants::UIStarterPackNew);
    EXPECT_NEAR(SecondsLeft(kind), 172800, 1);

    // Buying it moves straight on to the mega pack, and buying that ends the sequence.
    Packs().OnBuyStarterPack(kRest, STARTERPACK_TYPE::SUPER_WELCOME);
    EXPECT_EQ(Pop().second, STARTERPACK_TYPE::MEGA_WELCOME);
    Packs().OnBuyStarterPack(kRest, STARTERPACK_TYPE::MEGA_WELCOME);
    EXPECT_FALSE(StarterPackManager::IsAvailable(kRest, type));
    EXPECT_EQ(Pop().first, nullptr);
}

TEST_F(StarterPackTest, AnOlderSavesRunningWelcomePackKeepsItsTime) {
    const std::string end = "2024/06/13 08:00:00";
    Store().SetString("st_timer_res4", end);
    STARTERPACK_TYPE type{};
    EXPECT_TRUE(StarterPackBtn::IsAvailable2(kRest, type));
    EXPECT_EQ(Store().GetString("sttime4"), end);
    EXPECT_FALSE(Store().HasKey("st_timer_res4"));
    // A time that does not read counts as over.
    Store().SetString("sttime4", "soon");
    EXPECT_NE(StarterPackManager::GetNextPackType(kRest), STARTERPACK_TYPE::BEGINNER_PACK);
}

TEST_F(StarterPackTest, AKindWithoutARowRunsItsTimeWithoutAButtonAndTheNextKindFollows) {
    GameConfigManager::Instance()->tableStarterPackSuper->configs.clear();
    DataManager::SetLevelStage(kRest, 1, 1);
    const auto [row, kind] = Pop();
    ASSERT_NE(row, nullptr);
    Clock::JumpWallClock(row->count_down + 1);
    // Its first show shows nothing but starts its time, so that the mega pack comes after it.
    EXPECT_EQ(Pop(), std::make_pair(static_cast<const StarterPackItemCfg*>(nullptr), STARTERPACK_TYPE::SUPER_WELCOME));
    EXPECT_EQ(Store().GetInt("sftime4_2"), 1);
    EXPECT_NEAR(SecondsLeft(STARTERPACK_TYPE::SUPER_WELCOME), 172800, 1);
    STARTERPACK_TYPE type{};
    EXPECT_FALSE(StarterPackBtn::IsAvailable2(kRest, type));
    EXPECT_EQ(type, STARTERPACK_TYPE::SUPER_WELCOME);
    Clock::JumpWallClock(172800 + 1);
    EXPECT_EQ(Pop().second, STARTERPACK_TYPE::MEGA_WELCOME);
}

TEST_F(StarterPackTest, ARunningPackWhoseRowIsGoneShowsNoButton) {
    DataManager::SetLevelStage(kRest, 1, 1);
    ASSERT_NE(Pop().first, nullptr);
    STARTERPACK_TYPE type{};
    ASSERT_TRUE(StarterPackBtn::IsAvailable2(kRest, type));
    // A newer table without the restaurant's row: the timer still runs, but there is nothing to sell.
    auto& rows = GameConfigManager::Instance()->tableStarterPack->listCfg;
    std::erase_if(rows, [](const StarterPackItemCfg& row) { return row.resId == kRest; });
    EXPECT_FALSE(StarterPackBtn::IsAvailable2(kRest, type));
    EXPECT_EQ(type, STARTERPACK_TYPE::BEGINNER_PACK);
    EXPECT_FALSE(StarterPackManager::GetTimerText(kRest, type).empty());
}

// Loses a level at the restaurant and visits the map: whether the failure pack opened.
bool LoseAndVisit(int restaurant, PREVIOUS_GAMEPLAY_STATE how) {
    GameplayManager::CurrentRestaurant = restaurant;
    GameplayManager::PreviousGameplayState = how;
    StarterPackManager::Instance()->IncreaseLevelFailCount(restaurant);
    int closed = 0;
    const bool shown = StarterPackManager::Instance()->CheckShowFailurePack([&] { ++closed; });
    PopupManager::Instance()->DestroyUIPopup(UIConstants::UIStarterPackFail);
    RunFrames(2);
    return shown;
}

TEST_F(StarterPackTest, TheRestaurantFailurePackComesAtTheFirstThirdSeventhAndThirteenthLoss) {
    std::vector<int> shownAt;
    for (int loss = 1; loss <= 14; ++loss) {
        if (LoseAndVisit(kRest, PREVIOUS_GAMEPLAY_STATE::BURNT)) shownAt.push_back(loss);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{1, 3, 7, 13}));
    EXPECT_EQ(StarterPackManager::GetStarterPackFailureCount(kRest), 4);
    EXPECT_EQ(Store().GetInt("sstfr4_4"), 1);

    // Never for the first restaurant, nor after a quit.
    const int first = APIItemMapSupport::ListIdMap.front();
    EXPECT_FALSE(LoseAndVisit(first, PREVIOUS_GAMEPLAY_STATE::BURNT));
    EXPECT_FALSE(LoseAndVisit(6, PREVIOUS_GAMEPLAY_STATE::QUIT_GAMEPLAY));
    EXPECT_TRUE(LoseAndVisit(6, PREVIOUS_GAMEPLAY_STATE::TRASHED));

    // A restaurant without a row gets an empty window, which spends its show and sells nothing.
    GameConfigManager::Instance()->tableStarterPackFailure->configs.clear();
    GameplayManager::CurrentRestaurant = 5;
    GameplayManager::PreviousGameplayState = PREVIOUS_GAMEPLAY_STATE::BURNT;
    Packs().IncreaseLevelFailCount(5);
    EXPECT_TRUE(Packs().CheckShowFailurePack({}));
    EXPECT_EQ(StarterPackManager::GetStarterPackFailureCount(5), 1);
    const auto window =
        PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIStarterPackFail).As<StarterPackFailure>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->starterPackRewards.config.empty());
    window->OnClickBtnBuy();
    EXPECT_FALSE(IAPManager::Instance()->IsProcessingPurchase());
    EXPECT_TRUE(IAPManager::Instance()->analyticData.IsNull());
}

// The restaurant failure pack sells the booster of the way the level was lost, and the gems, and nothing else.
TEST_F(StarterPackTest, TheRestaurantFailurePackSellsTheBoosterOfTheLossAndGems) {
    GameplayManager::CurrentRestaurant = kRest;
    for (const auto& [how, booster] : std::vector<std::pair<PREVIOUS_GAMEPLAY_STATE, REWARD_TYPE>>{
             {PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED, REWARD_TYPE::HAPPY_HOUR},
             {PREVIOUS_GAMEPLAY_STATE::BURNT, REWARD_TYPE::TELFON},
             {PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS, REWARD_TYPE::MONEY_MAKER},
             {PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_DISH, REWARD_TYPE::GROCERIES}}) {
        GameplayManager::PreviousGameplayState = how;
        const auto window = PopupManager::Open<StarterPackFailure>(UIConstants::UIStarterPackFail);
        ASSERT_TRUE(window);
        window->Init(kRest, false, POPUP_SHOW_TYPE::AUTO_POP);
        std::vector<REWARD_TYPE> sold;
        for (const GameRewardItem& item : window->starterPackRewards.config) sold.push_back(item.type);
        EXPECT_EQ(sold, (std::vector<REWARD_TYPE>{booster, REWARD_TYPE::GEM})) << EnumName(how);
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIStarterPackFail);
        RunFrames(2);
    }
}

}  // namespace

namespace {

// A window shown again sells its row's goods once, not the last show's as well.
TEST_F(StarterPackTest, AWindowShownAgainSellsItsGoodsOnce) {
    const StarterPackItemCfg* row = Packs().FindDataForStarterPack(kRest, STARTERPACK_TYPE::BEGINNER_PACK);
    ASSERT_NE(row, nullptr);
    const auto window = PopupManager::Open<StarterPackController>(UIConstants::UIStarterPack);
    ASSERT_TRUE(window);
    window->Init(*row, POPUP_SHOW_TYPE::AUTO_POP, STARTERPACK_TYPE::BEGINNER_PACK);
    window->Init(*row, POPUP_SHOW_TYPE::CLICK_OPEN, STARTERPACK_TYPE::BEGINNER_PACK);
    EXPECT_EQ(window->starterPackRewards.config.size(), row->rewards.config.size());
}

// Opened by the gem-shortage road for the newest restaurant while the map shows another, it counts its own pack down.
TEST_F(StarterPackTest, APopupCountsDownItsOwnRestaurantsPack) {
    DataManager::SetLevelStage(kRest, 1, 1);
    const auto [row, kind] = Pop();
    ASSERT_NE(row, nullptr);
    GameplayManager::CurrentRestaurant = APIItemMapSupport::ListIdMap.front();
    const auto window = PopupManager::Open<StarterPackController>(Packs().GetPopupName(kind));
    ASSERT_TRUE(window);
    window->Init(*row, POPUP_SHOW_TYPE::AUTO_POP, kind);
    RunFrames(2);
    EXPECT_TRUE(window->countDownRoot->IsActiveSelf());
    EXPECT_EQ(window->txtCountDown->GetText(), GameUtils::GetTimeStringMapBtn(row->count_down - 1));
}

}  // namespace

namespace {

// The booster failure pack's switch, for a player who has unlocked the Teflon and holds none.
class BoosterFailurePackTest : public StarterPackTest {
protected:
    void SetUp() override {
        StarterPackTest::SetUp();
        GameConfigManager::Instance()->tableGlobal->starterpackFailAb = 1;
        DataManager::SetRestaurantLevels(1, 20);
        DataManager::GetDataCurrency()->SetBooster(BOOST_TYPE::TEFLON, 0, {});
        GameplayManager::CurrentRestaurant = kRest;
    }

    // A level lost so, counted as the level's end counts it; then the map's visit, which tells whether it opened.
    static bool LoseAndVisit(PREVIOUS_GAMEPLAY_STATE how = PREVIOUS_GAMEPLAY_STATE::BURNT) {
        GameplayManager::PreviousGameplayState = how;
        Packs().CountFail();
        const bool shown = Packs().CheckShowFailurePack({});
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIStarterPackFailNew);
        RunFrames(2);
        return shown;
    }
    static const StarterPackFailModel& TeflonRow() {
        for (const StarterPackFailModel& row : GameConfigManager::Instance()->tableFailurePack->configs) {
            if (row.packageType == BOOST_TYPE::TEFLON) return row;
        }
        throw std::runtime_error("no Teflon row");
    }
};

TEST_F(BoosterFailurePackTest, ItComesAfterLossesInARowAndRestsAfterItsTimeAndAfterAPurchase) {
    ASSERT_TRUE(GameUtils::IsBoostUnlocked(BOOST_TYPE::TEFLON));
    const StarterPackFailModel& row = TeflonRow();
    ASSERT_EQ(row.loseTime, 3);

    // A won level between the losses starts the count again.
    EXPECT_FALSE(LoseAndVisit());
    EXPECT_FALSE(LoseAndVisit());
    Packs().ResetCountFail();
    EXPECT_FALSE(LoseAndVisit());
    EXPECT_FALSE(LoseAndVisit());
    EXPECT_TRUE(LoseAndVisit());
    EXPECT_EQ(Store().GetInt("sp"), static_cast<int>(BOOST_TYPE::TEFLON));

    // While it runs, a loss of its kind opens it again and a loss of another kind offers and counts nothing.
    EXPECT_TRUE(LoseAndVisit(PREVIOUS_GAMEPLAY_STATE::TRASHED));
    EXPECT_FALSE(LoseAndVisit(PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS));
    EXPECT_EQ(Store().GetInt("ftc_0"), 0);

    // Its time over, the map ends it and the kind rests a day, its losses counted from nothing.
    Clock::JumpWallClock(row.duration + 1);
    EXPECT_FALSE(Packs().CheckShowFailurePack({}));
    EXPECT_FALSE(Store().GetString("tcpr_1").empty());
    EXPECT_TRUE(Store().GetString("tsp").empty());
    EXPECT_FALSE(LoseAndVisit());
    EXPECT_FALSE(LoseAndVisit());
    Clock::JumpWallClock(row.resetNewDay + 1);
    Packs().ResetCountFail();
    EXPECT_FALSE(LoseAndVisit());
    EXPECT_FALSE(LoseAndVisit());
    EXPECT_TRUE(LoseAndVisit());

    // Bought: no pack for its cool-down, and a player who has paid never gets one again.
    StarterPackManager::SetKeyBuyFailPackNew(row);
    StarterPackManager::ResetCountTimeActive();
    for (int loss = 0; loss < 3; ++loss) EXPECT_FALSE(LoseAndVisit()) << loss;
    Clock::JumpWallClock(row.coolDownPurchase + 1);
    EXPECT_TRUE(LoseAndVisit());
    StarterPackManager::ResetCountTimeActive();
    DataManager::GetDataCurrency()->SetBooster(BOOST_TYPE::TEFLON, 1, {});
    for (int loss = 0; loss < 3; ++loss) EXPECT_FALSE(LoseAndVisit()) << loss;
}

TEST_F(StarterPackTest, TheABPackPopsForEachListedLevelWonAndRestartsItsOwnTime) {
    GameConfigManager& config = *GameConfigManager::Instance();
    config.tableStarterPack->ab_test_logic = 1;
    TableStarterPackAB& ab = *config.tableStarterPackAB;
    ab.showLogic = {3, 6};
    DataManager::SetLevelStage(kRest, 1, 1);
    EXPECT_EQ(Pop().first, nullptr);

    DataManager::SetLevelStage(kRest, 3, 1);
    auto [row, kind] = Pop();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->resId, kRest);
    EXPECT_EQ(kind, STARTERPACK_TYPE::BEGINNER_PACK);
    EXPECT_EQ(Packs().GetPopupName(kind), UIConstants::UIStarterPackNew);
    EXPECT_FALSE(Store().GetString("sttime4_ab").empty());
    EXPECT_EQ(Pop().first, nullptr);

    // Bought, it still comes at the next listed level, on a fresh time, and under its own keys only.
    Packs().OnBuyStarterPack(kRest, STARTERPACK_TYPE::BEGINNER_PACK);
    EXPECT_EQ(Store().GetInt("buyst4_ab"), 1);
    EXPECT_EQ(Store().GetInt("buyst4"), 0);
    Clock::JumpWallClock(ab.count_down / 2);
    DataManager::SetLevelStage(kRest, 6, 1);
    EXPECT_NE(Pop().first, nullptr);
    EXPECT_NEAR(SecondsLeft(STARTERPACK_TYPE::BEGINNER_PACK), ab.count_down, 1);
}

TEST_F(StarterPackTest, TheRemindersComeAtEachOffsetBeforeTheEndOutsideTheNight) {
    auto& reminders = platform::LocalNotifications::Get();
    for (const int restaurant : {1, kRest}) DataManager::GetDataRes(restaurant)->SetUnlockState(1);
    ASSERT_EQ(DataManager::GetNewestResId(), kRest);
    DataManager::SetLevelStage(kRest, 1, 1);
    ASSERT_NE(Pop().first, nullptr);

    // 30 hours left: a day, half a day and an hour before the end ask for 6, 18 and 29 hours from now; 18 hours
    // from noon falls in the night.
    Packs().SetCountDown(kRest, 30 * 3600);
    const size_t before = reminders.Scheduled().size();
    Packs().CheckPushNotification();
    std::vector<int> hours;
    const auto scheduled = reminders.Scheduled();
    for (size_t i = before; i < scheduled.size(); ++i) {
        const auto& reminder = scheduled[i];
        hours.push_back(static_cast<int>(std::lround((reminder.fireTime - DateTime::Now()).TotalSeconds() / 3600)));
        EXPECT_NE(reminder.text.find("Corner Deli"), std::string::npos) << reminder.text;
    }
    EXPECT_EQ(hours, (std::vector<int>{6, 29}));

    Packs().SetCountDown(kRest, 30 * 60);
    const size_t after = reminders.Scheduled().size();
    Packs().CheckPushNotification();
    EXPECT_EQ(reminders.Scheduled().size(), after);
}

}  // namespace

namespace {

// The windows' purchases, with the store's dialog answered Buy.
class StarterPackWindowTest : public RewardTest {
protected:
    StarterPackWindowTest() {
        Settings::Set("server_url", "http://127.0.0.1:9");
        engine::Network::SetEnabled(true);
        InternetManager::Instance();
        GameplayManager::CurrentRestaurant = kRest;
    }
    ~StarterPackWindowTest() override { engine::Network::SetEnabled(false); }

    static DataManagerBase& Store() { return *DataManager::GetDataModel().starterPack; }
    static void AnswerTheSurvey() {
        if (const auto survey = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIBuyFeedBack)) {
            survey->OnClickBtnClose();
            Settle();
        }
    }
};

TEST_F(StarterPackWindowTest, AWelcomePackIsBookedInThePurchasesFrameAndItsCloseRunsTheChainOnce) {
    ConnectStore();
    DataManager::SetLevelStage(kRest, 1, 1);
    STARTERPACK_TYPE type = STARTERPACK_TYPE::NONE;
    const StarterPackItemCfg* row = StarterPackManager::Instance()->GetCurrentPackData(kRest, type);
    ASSERT_NE(row, nullptr);
    const std::vector<TopBarState> map = UITopbarManager::Instance()->topBarStates;
    int next = 0;
    int declined = 0;
    const auto window = PopupManager::Open<StarterPackController>(UIConstants::UIStarterPack, {}, [&] { ++next; });
    window->Init(*row, POPUP_SHOW_TYPE::AUTO_POP, type);
    window->SetOnCloseDontBuy([&] { ++declined; });
    Settle();
    const int before = Gems();
    Tap("btnBuy");
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    EXPECT_EQ(Gems(), before + 40);
    EXPECT_EQ(Store().GetInt("buyst4"), 1);
    ClaimGift();
    AnswerTheSurvey();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(declined, 0);
    EXPECT_EQ(UITopbarManager::Instance()->topBarStates, map);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStarterPack));
}

// A booster failure pack that closes gives its top bar back before the chain's next window pushes its own.
TEST_F(StarterPackWindowTest, TheBoosterPacksNextWindowKeepsTheTopBarItPushed) {
    ConnectStore();
    const StarterPackFailModel row = GameConfigManager::Instance()->tableFailurePack->configs.at(1);
    const std::vector<TopBarState> map = UITopbarManager::Instance()->topBarStates;
    const TopBarState next{.showGem = true, .blockClick = true};
    for (const bool buy : {false, true}) {
        Store().SetString("tsp", DateTimeUtils::ToStringFormatExact(DateTime::Now()));
        Store().SetInt("sp", static_cast<int>(row.packageType));
        StarterPackManager::ShowPackFailByModel(
            row, [] { UITopbarManager::Instance()->ShowTopBarGem(); }, POPUP_SHOW_TYPE::CLICK_OPEN);
        Settle();
        ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStarterPackFailNew));
        if (buy) {
            Tap("btnBuy");
            ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
            // Booked with the purchase: its cooldown starts and its active period ends, its kind kept.
            EXPECT_FALSE(Store().GetString("tbp_1").empty());
            EXPECT_FALSE(Store().HasKey("tsp"));
            EXPECT_EQ(Store().GetInt("sp"), static_cast<int>(row.packageType));
            ClaimGift();
        } else {
            Tap("btnClose");
        }
        ASSERT_TRUE(
            RunUntil([] { return !PopupManager::Instance()->IsActivePopup(UIConstants::UIStarterPackFailNew); }));
        std::vector<TopBarState> expected = map;
        expected.push_back(next);
        EXPECT_EQ(UITopbarManager::Instance()->topBarStates, expected) << (buy ? "bought" : "closed");
        UITopbarManager::Instance()->UpdateTopBarState();
    }
}

}  // namespace
