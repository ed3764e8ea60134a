/*
 * Opens reward boxes through UIUtils and follows each grant from the stored balance to the claimed
 * popup. The balance is credited when the box is created, unless addImmediately is off, while the
 * counter on the top bar waits for the flight after the claim, so stored counts and displayed text
 * are compared separately. Claiming, destroying or clearing a box must not pay it again. Other
 * cases build boxes from small reward lists and read the resulting cells, rows, icons, plates and
 * texts. Those that depend on animation run simulated time until the claim button shows.
 */
#include "ui/reward_popup/game_reward_controller.h"

#include "content/download/download_utils.h"
#include "data/config/restaurant_catalogue.h"
#include "data/hearts/heart_controller.h"
#include "engine/io/files.h"
#include "engine/render/capture.h"
#include "foundation/utilities/md5_utils.h"
#include "harness/reward_test.h"
#include "ui/effects/effect_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/reward_item.h"

namespace {

using enum REWARD_TYPE;
using GiftBoxTest = RewardTest;

GameRewards GemsOnly(int quantity) {
    return {{{GEM, quantity}}};
}

// Kinds measured in time get 1800 seconds and the others 2 pieces, so the tests expect each
// balance read by Counts to grow by 2. The resId of 1 sends the coins to restaurant 1, whose
// balance Counts reads.
GameRewards OneOfEveryKind() {
    GameRewards rewards;
    for (const REWARD_TYPE kind : EnumValues<REWARD_TYPE>()) {
        const bool isTime = RewardItem::ShowsTime(kind) || kind == WORLD_TOUR_UNLIMIT_HEART || kind == NODELIVERY;
        if (kind != NONE) rewards.config.push_back({.type = kind, .quantity = isTime ? 1800 : 2, .resId = 1});
    }
    return rewards;
}

// The whole vector is compared, so a booster credited to the wrong kind shows up as well as a
// missing one.
std::vector<int> Counts() {
    std::vector<int> counts{DataManager::GetRestaurantCoins(1), DataManager::GetDataCurrency()->Gems()};
    for (const BOOST_TYPE booster : EnumValues<BOOST_TYPE>()) {
        if (booster == BOOST_TYPE::BOOST_TYPE_COUNT) continue;
        counts.push_back(DataManager::GetDataCurrency()->GetBooster(booster));
    }
    return counts;
}

TEST_F(GiftBoxTest, EveryKindIsCreditedAsTheBoxOpensAndShownOnlyAsItLands) {
    std::vector<int> expected = Counts();
    for (int& count : expected) count += 2;
    const Ref<Text> gemCounter = TopbarMap::Instance()->txtGem;
    const std::string shownBefore = gemCounter->GetText();
    int claims = 0;
    const auto box = UIUtils::CreateGiftBox({.gameReward = OneOfEveryKind(), .onClaimCb = [&] { ++claims; }});
    // No frame has run since the box was made, so a credit put off to a later update fails here.
    EXPECT_EQ(Counts(), expected) << "not credited in the frame that opens the box";
    EXPECT_NEAR(HeartController::GetTotalTimeRemainInfinity(), 1800, 5);
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    Settle();
    EXPECT_EQ(gemCounter->GetText(), shownBefore) << "the counters ran ahead of the flight";
    Tap("btnClaim");

    // Stops in the frame where the counter first changes, when the fliers should be at their end
    // points; running on would let the box go and take them with it.
    ASSERT_TRUE(RunUntil([&] { return gemCounter->GetText() != shownBefore; }));
    int landed = 0;
    for (const Ref<RewardItem>& flier : box->node().GetComponentsInChildren<RewardItem>(true)) {
        // The cells in the box are RewardItem components too, so the fliers are told apart by node
        // name.
        if (flier->Name() != "TopBarFlier") continue;
        EXPECT_LT(Distance(flier->node().Position(), EffectManager::GetFlyEndPos(flier->type)), 0.2f)
            << EnumName(flier->type);
        ++landed;
    }
    EXPECT_EQ(landed, Count(OneOfEveryKind().config) - 3);  // Not restaurants, decorations or upgrades.
    EXPECT_EQ(claims, 0);
    RunFor(2);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(box);
    EXPECT_EQ(TopBarStates(), 0);
    EXPECT_EQ(Counts(), expected) << "paid twice";
}

TEST_F(GiftBoxTest, AGameClosedWhileTheBoxIsOpenKeepsItsRewardsOnce) {
    std::vector<int> expected = Counts();
    for (int& count : expected) count += 2;
    UIUtils::CreateGiftBox({.gameReward = OneOfEveryKind()});
    RunFor(0.5f);
    // The box is still flying in when the save is read again, as a relaunch after a kill would.
    Prefs::Close();
    Prefs::Open();
    // The model is replaced with a fresh one, so that balances still held in memory cannot pass
    // for saved ones.
    DataManager::GetDataModel() = DataModel();
    EXPECT_EQ(Counts(), expected);
    EXPECT_NEAR(HeartController::GetTotalTimeRemainInfinity(), 1800, 5);
    // These four are granted as time, so they are read through GetBoosterUnlimit and not through
    // the counts above.
    for (const BOOST_TYPE booster :
         {BOOST_TYPE::MONEY_MAKER, BOOST_TYPE::TEFLON, BOOST_TYPE::FLASH_FRY, BOOST_TYPE::COMBO}) {
        EXPECT_NEAR(DataManager::GetDataCurrency()->GetBoosterUnlimit(booster), 1800, 5);
    }
    // This box was never claimed, so one that paid on being cleared would add a second 2 here.
    UIUtils::ClearAllGiftBox();
    RunFor(1);
    EXPECT_EQ(Counts(), expected) << "the box paid again as it went";
}

TEST_F(GiftBoxTest, EveryBoxOpensAndPays) {
    const std::vector<Action> openers{
        // Above every window, as the tutorials give it, before enough windows have opened to lift its content.
        [] { UIUtils::CreateGiftBox({.gameReward = GemsOnly(5), .topLayerOrder = true, .orderInLayer = 20}); },
        [] { UIUtils::CreateChest({.gameReward = GemsOnly(5), .chestType = ChestType::Special}); },
        [] { UIUtils::CreateGiftBox({.gameReward = GemsOnly(5), .boxType = BoxType::Event}); },
        [] { UIUtils::CreateGiftBoxIAP({.gameReward = GemsOnly(5), .giftBoxType = GiftBoxType::Type2}); },
        [] { UIUtils::CreateGiftBox({.gameReward = GemsOnly(5)})->SetContentJoinTeam("UIGameReward/title"); },
    };
    PopupManager::popupOrderInLayer = 1;
    for (const Action& open : openers) {
        const int before = Gems();
        open();
        ClaimGift();
        EXPECT_EQ(Gems(), before + 5);
        EXPECT_EQ(TopBarStates(), 0);
    }
}

// The amounts are 1, 10, 100 and 1000 so that the sum points to the box at fault: 111 is right,
// 121 would mean that the second paid twice, and 1111 that the box with addImmediately off was
// paid as well.
TEST_F(GiftBoxTest, EachPopupPaysItsOwnGrantOnceHoweverItEnds) {
    const int before = Gems();
    const auto destroyed = UIUtils::CreateGiftBox({.gameReward = GemsOnly(1)});
    UIUtils::CreateGiftBox({.gameReward = GemsOnly(10)});
    UIUtils::CreateGiftBox({.gameReward = GemsOnly(1000), .addImmediately = false});
    UIUtils::CreateGiftBoxIAP({.gameReward = GemsOnly(100)});
    EXPECT_EQ(Gems(), before + 111);
    ClaimGift();
    // One box is claimed, one destroyed directly and the rest cleared, so three ways of ending are
    // covered.
    Destroy(destroyed->node());
    RunFrames();
    UIUtils::ClearAllGiftBox();
    RunFor(3);
    EXPECT_EQ(Gems(), before + 111);
}

TEST_F(GiftBoxTest, ASecondBoxLiesAboveTheFirstAndItsTopBarAndClearingLeavesNoneActive) {
    const auto orderOf = [](const Ref<Node>& node) { return node->GetComponent<Canvas>()->sortingOrder; };
    const auto first = UIUtils::CreateGiftBox({.gameReward = GemsOnly(1)});
    // Read before the second box opens, because that box may raise the shared bar.
    const int firstTopBar = orderOf(TopbarMap::Instance()->node());
    const auto second = UIUtils::CreateGiftBox({.gameReward = GemsOnly(2)});
    EXPECT_GT(second->canvasParent->sortingOrder, first->canvasContent->sortingOrder);
    EXPECT_GT(second->canvasParent->sortingOrder, firstTopBar);

    const auto onTop = UIUtils::CreateGiftBox({.gameReward = GemsOnly(4), .topLayerOrder = true, .orderInLayer = 300});
    // With topLayerOrder set, the given order is used as it is, whatever the boxes already open
    // have reached.
    EXPECT_EQ(onTop->canvasParent->sortingOrder, 300);
    EXPECT_TRUE(UIUtils::AnyGiftBoxActive());
    UIUtils::ClearAllGiftBox();
    EXPECT_FALSE(UIUtils::AnyGiftBoxActive());
}

TEST_F(GiftBoxTest, APreparedBoxWaitsForItsTurnThenPaysOnce) {
    const int before = Gems();
    int claims = 0;
    UIUtils::CreateGiftBoxNoneActive({.gameReward = GemsOnly(7), .onClaimCb = [&] { ++claims; }});
    RunFor(1);
    EXPECT_FALSE(Shows("btnClaim"));
    // Earned as it is prepared, so that a game closed before its turn loses nothing.
    EXPECT_EQ(Gems(), before + 7);

    UIUtils::PlayGiftBox();
    ClaimGift();
    RunFor(1);
    // The credit was made on preparing, so playing and claiming must leave it at 7 more, not 14.
    EXPECT_EQ(Gems(), before + 7);
    EXPECT_EQ(claims, 1);
    // The box gives back its own top bar; the one pushed while preparing is the preparer's to give back.
    EXPECT_EQ(TopBarStates(), 1);
}

TEST_F(GiftBoxTest, AnEmptyBoxCanBeClaimed) {
    for (const BoxType type : EnumValues<BoxType>()) {
        int claims = 0;
        // No rewards are given, so the claim must finish with no cell to fly and still call back
        // once.
        UIUtils::CreateGiftBox({.onClaimCb = [&] { ++claims; }, .boxType = type});
        ClaimGift();
        EXPECT_EQ(claims, 1);
    }
}

TEST_F(GiftBoxTest, KeysAndStarsGetCellsOfTheirOwnAndNineCellsTakeTwoRows) {
    // The coin entry makes three cells: 100 coins, then its star as +1, then its key as +2. The
    // decoration and the zero gems get none. The purchase box leaves the star out.
    GameRewards rewards{{{.type = COIN, .quantity = 100, .key = 2, .star = 1}, {DECORATE, 1}, {GEM, 0}}};
    const auto texts = [](Ref<GameRewardController> box) {
        std::vector<std::string> shown;
        for (const Ref<RewardItem>& cell : box->listRewardItems) shown.push_back(cell->txtRewards->GetText());
        return Strings::Join(shown, " ");
    };
    EXPECT_EQ(texts(UIUtils::CreateGiftBox({.gameReward = rewards})), "100 +1 +2");
    EXPECT_EQ(texts(UIUtils::CreateGiftBoxIAP({.gameReward = rewards})), "100 +2");

    // Eight cells still fit one row; the ninth starts the second.
    rewards.config.assign(8, {LOLLIPOP, 1});
    EXPECT_EQ(UIUtils::CreateGiftBox({.gameReward = rewards})->groupReward->rows, 1);
    rewards.config.push_back({GEM, 1});
    EXPECT_EQ(UIUtils::CreateGiftBox({.gameReward = rewards})->groupReward->rows, 2);
}

// A restaurant's cell shows the restaurant's icon when it is cached, and keeps the template's until then.
TEST_F(GiftBoxTest, ARestaurantCellShowsTheRestaurantsIconOnceItIsCached) {
    // Returns the cell's sprite together with the template's, so that an untouched cell can be
    // told from one that was given an icon.
    const auto cellIcon = [] {
        const auto box = UIUtils::CreateGiftBox({.gameReward = {{{.type = RESTAURANT, .quantity = 1, .resId = 2}}}});
        EXPECT_EQ(Count(box->listRewardItems), 1);
        return std::pair{box->listRewardItems.front()->imgIcon->sprite, box->resRewardItem->imgIcon->sprite};
    };
    const auto [before, templateIcon] = cellIcon();
    EXPECT_EQ(before, templateIcon) << "nothing cached yet";

    const std::string url = RestaurantCatalogue::GetUrlAvatarMap(2);
    const Picture picture{.width = 4, .height = 4, .rgba = std::vector<std::uint8_t>(64, 200)};
    // The file is named by the hash of the URL, which is how the loader finds a cached picture, so
    // nothing has to be downloaded.
    Files::Write(Files::Join(Files::DataPath("res_datas"), Md5Utils::CreateMD5Hash(url) + ".jpg"),
                 Capture::EncodePng(picture));
    Sprite cached;
    DownloadUtils(PopupManager::Instance()).LoadRestaurantResouces(url, [&](Sprite sprite) { cached = sprite; });
    // No frames are run, so a cached picture has to reach the callback before the load call
    // returns.
    ASSERT_TRUE(cached);
    EXPECT_EQ(cellIcon().first, cached);
}

// An event box's cells arrive as glows; each shows its count and fades its plate in only once its glow has faded, the
// restaurant's cell too. A full upgrade's cell never shows its quantity, which counts nothing.
TEST_F(GiftBoxTest, AnEventBoxCellShowsItsCountOnlyOnceItsGlowHasFaded) {
    // The gem entry's star takes a cell of its own, which makes four: gems, star, restaurant,
    // upgrade.
    const auto box = UIUtils::CreateGiftBox({.gameReward = {{{.type = GEM, .quantity = 5, .star = 1},
                                                             {.type = RESTAURANT, .quantity = 1, .resId = 2},
                                                             {.type = UPGRADE_FULL_ITEM}}},
                                             .boxType = BoxType::Event});
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    ASSERT_EQ(Count(box->listRewardItems), 4);
    const Ref<RewardItem> gems = box->listRewardItems[0], upgrade = box->listRewardItems[3];
    ASSERT_EQ(upgrade->type, UPGRADE_FULL_ITEM);
    std::vector<Ref<RewardItem>> counted(box->listRewardItems.begin(), box->listRewardItems.begin() + 3);
    const auto plate = [](const Ref<RewardItem>& cell) {
        const Ref<CanvasGroup> group = cell->imgRewardBG->GetComponent<CanvasGroup>();
        // A plate without a group has nothing to fade it and counts as fully shown, so the
        // mid-fade check fails on it.
        return group ? group->alpha : 1.f;
    };
    EXPECT_FALSE(gems->flyAnimation->IsActiveSelf()) << "no sparkle that the box does not ask for";
    RunFor(1.5f);
    // A star's cell is built with its count shown.
    for (const Ref<RewardItem>& cell : {gems, counted[2]}) {
        EXPECT_FALSE(cell->txtRewards->IsActiveInTree()) << EnumName(cell->type) << " shows before its glow faded";
    }
    // At 1.87 seconds after the button shows, the plate should be part way through its fade, and
    // 0.3 seconds later at 1. The bounds of 0.02 and 0.98 reject a plate that has not begun or has
    // jumped to the end. Changing the glow or fade times means moving these waits too.
    RunFor(0.37f);
    for (const Ref<RewardItem>& cell : counted) {
        EXPECT_TRUE(cell->txtRewards->IsActiveInTree()) << EnumName(cell->type);
        EXPECT_GT(plate(cell), 0.02f) << EnumName(cell->type);
        EXPECT_LT(plate(cell), 0.98f) << EnumName(cell->type);
    }
    RunFor(0.3f);
    for (const Ref<RewardItem>& cell : counted) EXPECT_FLOAT_EQ(plate(cell), 1) << EnumName(cell->type);
    EXPECT_FALSE(upgrade->txtRewards->IsActiveInTree());
}

TEST_F(GiftBoxTest, MessageTermsAreKeptAndShowNothing) {
    const std::vector<Callback<GameRewardController&>> options{
        [](GameRewardController& box) { box.SetActiveMsgText("minigame_reward_text"); },
        [](GameRewardController& box) { box.SetActiveMsgText("IAP/purchase_success1", "IAP/purchase_success2"); },
        [](GameRewardController& box) {
            box.SetActiveMsgTextNew("Event/ev_kr_reward_end_title", "Event/ev_kr_reward_end");
        },
    };
    for (const auto& option : options) {
        const auto box = UIUtils::CreateGiftBox({.gameReward = GemsOnly(1)});
        const std::string title = box->txtTitle->GetText();
        option(*box);
        ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
        EXPECT_FALSE(box->txtTitle2->node().IsActiveSelf());
        EXPECT_EQ(box->txtTitle->GetText(), title);
        UIUtils::ClearAllGiftBox();
    }
}

TEST_F(GiftBoxTest, APurchasesNoAdsCellShowsItsPlateWithoutANumber) {
    const auto box = UIUtils::CreateGiftBoxIAP({.gameReward = {{{NO_ADS, 1}, {GEM, 50}}}});
    ASSERT_EQ(Count(box->listRewardItems), 2);
    const Ref<RewardItem> noAds = box->listRewardItems.front();
    // The quantity of 1 must not show up as text, while the gem cell beside it still shows 50.
    EXPECT_TRUE(noAds->imgRewardBG->node().IsActiveSelf());
    EXPECT_EQ(noAds->txtRewards->GetText(), "");
    EXPECT_EQ(box->listRewardItems.back()->txtRewards->GetText(), "50");
}

}  // namespace
