/*
 * Runs the timed balloon game of a restaurant's opening, up to the chest and the download of the
 * next restaurant. Start loads the restaurant's row and shows the field with its centre balloon;
 * the tap on that balloon, passed through OnBalloonTapped, starts the clock and the waves. Pops
 * are tallied in the static counters of ItemBallons, which LoadRow resets and FinishGame reads.
 * FinishGame turns the tallies into rewards, saves them and opens the chest, whose claim leads
 * through OnChestClaimed to the restaurant list.
 */
#include "events/mini_game/mini_game_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/item_map_configure.h"
#include "data/rules/game_utils.h"
#include "data/save/data_utils.h"
#include "engine/io/files.h"
#include "events/mini_game/item_ballons.h"
#include "events/mini_game/table_mini_game.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/utilities/md5_utils.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/guide/tutorial_model.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"

COMPONENT_FIELDS(MiniGameController, spawn, spawnIpad, listBalloons, parentBallon, ballCenter, contenMinigame,
                 bubbleMini, animationWin, txtTimeMini, txtTileRest, txtTips1, txtTips2, txtTips3, ObjTips1, ObjTips2,
                 ObjTips3, iconCharBubble1, imgIconMap, imgIconGamePlay, imgBlue);

using Map = APIItemMapSupport;

namespace {

constexpr float kPhoneSideMargin = 150;
constexpr float kWarnAt = 5;
constexpr float kLateStartSeconds = 3;
constexpr int kWeight = 100;

// Drops the fraction: 9.7 reads "9s".
std::string Seconds(float seconds) {
    return std::to_string(static_cast<int>(seconds)) + "s";
}

// The first entry with a positive ratio decides; the size of the ratio has no effect. COIN is
// returned when there is none.
REWARD_TYPE BoosterOf(const ItemMiniGame& row) {
    const auto* entry = FindIf(row.ratioBoost, [](const RaitoBoostMinigGame& boost) { return boost.ratio > 0; });
    return entry ? entry->type : REWARD_TYPE::COIN;
}

// An empty result means that no map tutorial is running, so comparisons with a tutorial's key
// simply fail.
std::string CurrentMapTutorial() {
    TutorialMapView* const guide = TutorialMapView::Find();
    if (!guide || !guide->CheckHasTutorialByLevel(LocationTutorial::Map, -1, -1) || !guide->CurrentTutorial()) {
        return "";
    }
    return guide->CurrentTutorial()->key_tut;
}

// The restaurant list, scrolled to an entry whose download starts once it has popped in.
void OpenNavigationAt(int index, void (*press)(UINavigation&, int), Action onHide = {}) {
    const Ref<UINavigation> list = PopupManager::Open<UINavigation>(UIConstants::UINavigation, {}, onHide);
    if (!list) return;
    list->ScrollToIndex(index, false);
    // The press waits for the show callback, and the list is tested again as it may be gone by
    // then. A plain function pointer can't capture, so the index is handed to it.
    list->onShowCallBack = [list, index, press] {
        if (list) press(*list, index);
    };
}

}  // namespace

Ref<MiniGameController> MiniGameController::Instance() {
    return instance;
}

// A restaurant without a row of its own plays by the row of restaurant 1, which must therefore
// exist. The result refers into the loaded table and is not a copy.
const ItemMiniGame& MiniGameController::RowOf(int restId) {
    const std::vector<ItemMiniGame>& rows = GameConfigManager::Instance()->talbeMiniGame->listItemMini;
    if (const auto* row = FindIf(rows, [restId](const ItemMiniGame& item) { return item.id_map == restId; })) {
        return *row;
    }
    const auto* first = FindIf(rows, [](const ItemMiniGame& item) { return item.id_map == 1; });
    if (!first) throw Error("table_minigame.json has no row for restaurant 1");
    return *first;
}

// Holds the winnings between the row's limits. At 10 a balloon with limits 50 and 100, 3 pops give
// 50, 7 give 70 and 12 give 100.
int MiniGameController::Clamp(int perBalloon, int popped, int least, int most) {
    const int earned = perBalloon * popped;
    return earned < least ? least : std::min(earned, most);
}

// Builds the rewards from the row's least amounts, with no game played. It also sets the booster
// kind shared by the balloons, so a call in the middle of a game would change what they give.
GameRewards MiniGameController::GetRewardUnlockRest(int restId) {
    const ItemMiniGame& row = RowOf(restId);
    ItemBallons::curentRewradType = ItemBallons::rewardBoostType = BoosterOf(row);
    // Stays -1 when the level window isn't open.
    const int next = UISelectLevel::Instance() ? UISelectLevel::Instance()->idNextRest : -1;
    GameRewards rewards;
    rewards.config = {
        {.type = REWARD_TYPE::COIN,
         .quantity = row.rewardCoinMin,
         .weight = kWeight,
         .resId = Map::GetRestUnlockByIdRest(restId)},
        {.type = REWARD_TYPE::HEART, .quantity = row.rewardHeartMin, .weight = kWeight, .resId = next},
        {.type = ItemBallons::rewardBoostType, .quantity = row.rewardBoostMin, .weight = kWeight, .resId = next},
        {.type = REWARD_TYPE::GEM, .quantity = row.rewardGemMin, .weight = kWeight},
    };
    return rewards;
}

// True only if the next restaurant's map picture is already on disk, under the MD5 hash of its
// link. Nothing is downloaded here.
bool MiniGameController::HasBgNextRes() {
    const Ref<UISelectLevel> levels = UISelectLevel::Instance();
    const ItemMapConfigure* next = levels ? Map::GetItemMapConfigure(levels->idNextRest) : nullptr;
    if (!next || next->link_bg_map.empty()) return false;
    return Files::Exists(Files::DataPath("res_datas/" + Md5Utils::CreateMD5Hash(next->link_bg_map) + ".jpg"));
}

void MiniGameController::Awake() {
    Base::Awake();
    instance = this;
}

void MiniGameController::OnShow() {
    Base::OnShow();
    // Phones keep their sides free; tablets take the whole width.
    const float side = GameUtils::IsScreenIpad() ? 0 : kPhoneSideMargin;
    // The right offset is negative because it is measured from the right edge, so both sides move
    // inwards by the same margin.
    if (root) root->SetOffsets({side, 0}, {-side, 0});
}

void MiniGameController::OnDestroy() {
    // Cleared only if it still points here, since a newer window may have taken the place.
    if (instance.Get() == this) instance = nullptr;
    Base::OnDestroy();
}

void MiniGameController::Start() {
    instance = this;
    // Comes first, because the texts and the clock below use the ids and times it loads.
    LoadRow();
    rewardItem = {};
    const std::string nextName = Map::GetNameRestI18(nextRestId);
    I18nExtension::SetTextI18n(txtTileRest, "txt_grand_opening_minigame",
                               {{"REST_NAME", I18nExtension::GetTextI18n(Format("REST_NAME_{}", nextRestId))}});
    I18nExtension::SetTextI18n(txtTips1, "txt_bubble1_minigame", {{"REST_NAME", nextName}});
    I18nExtension::SetTextI18n(txtTips2, "txt_bubble2_minigame");
    I18nExtension::SetTextI18n(txtTips3, "txt_bubble3_minigame");
    txtTimeMini->SetText(Seconds(timeMiniGame));
    // Swapped before any wave starts, so SpawnWave needs no check for tablets.
    if (GameUtils::IsScreenIpad()) spawn = spawnIpad;
    // These serve as patterns: they stay hidden, and SpawnAt shows copies of them.
    for (const Ref<ItemBallons>& original : listBalloons) original->SetActive(false);
    // The centre balloon belongs to the window and doesn't pass through SpawnAt, so it gets its
    // controller here. Without one it would ignore its tap.
    ballCenter->minigameControll = this;

    if (restId != 1 && Map::lastLvPlay) {
        // Back from the last level: the map shows its key first.
        imgBlue->color.a = 0;
        imgIconMap->node().Parent()->SetActive(false);
        imgIconGamePlay->node().Parent()->SetActive(false);
        contenMinigame->SetActive(false);
        Invoke("ShowContent", kLateStartSeconds, [this] { ShowContent(); });
    } else {
        ShowContent();
    }
    if (const Ref<UISelectLevel> levels = UISelectLevel::Instance()) levels->ScrollToLevel(levels->NumLevelShow);
}

// Copies the restaurant's row into the fields the game runs on. Without the level window it takes
// restaurant 1 and looks up which one that unlocks.
void MiniGameController::LoadRow() {
    const Ref<UISelectLevel> levels = UISelectLevel::Instance();
    restId = levels ? levels->idCurrentRest : 1;
    nextRestId = levels ? levels->idNextRest : Map::GetRestUnlockByIdRest(restId);
    const ItemMiniGame& row = RowOf(restId);
    // The counters are static and would otherwise carry over the pops of the game before.
    ItemBallons::ResetCounters(BoosterOf(row));
    timeMiniGame = timeLeft = row.time_play;
    spawnRate = row.spwan_rate;
    timeBall = row.time_ball;
    rewardCoin = row.rewardCoin;
    rewardGem = row.rewardGem;
    rewardHeart = row.rewardHeart;
    numball_Gem = row.numball_Gem;
    numball_Heart = row.numball_Heart;
    numball_Boost = row.numball_Boost;
    rewardCoinMin = row.rewardCoinMin;
    rewardCoinMax = row.rewardCoinMax;
    rewardGemMin = row.rewardGemMin;
    rewardGemMax = row.rewardGemMax;
    rewardHeartMin = row.rewardHeartMin;
    rewardHeartMax = row.rewardHeartMax;
    rewardBoostMin = row.rewardBoostMin;
    rewardBoostMax = row.rewardBoostMax;
}

void MiniGameController::ShowContent() {
    OpenMiniGame();
}

// Shows the field but starts no clock; the time runs only from the centre balloon's tap, so the
// player can read the bubble first.
void MiniGameController::OpenMiniGame() {
    imgBlue->color = Color(0, 0, 0, 0.7f);
    imgIconMap->node().Parent()->SetActive(false);
    imgIconGamePlay->node().Parent()->SetActive(false);
    contenMinigame->SetActive(true);
    ballCenter->SetActive(true);
    bubbleMini->SetActive(true);
    if (CurrentMapTutorial() == "tapball_minigame") TutorialMapView::Get().ActiveTutorial();
    AudioManager& audio = *AudioManager::Instance();
    // Paused and not stopped, as OnChestClaimed resumes it.
    audio.PauseMusicSingle(TypeAudio::Music_Map);
    audio.PlayMusicNormal(TypeAudio::Music_Minigame);
    audio.PlaySoundBtn();
}

// Starts a tour of the next restaurant: its map for 5 seconds, then its kitchen picture, and after
// 3 more seconds a zoom that ends in OpenMiniGame.
void MiniGameController::ShowImgMap() {
    Map::LoadBgMap(nextRestId, imgIconMap);
    Map::LoadBgGameplay(nextRestId, imgIconGamePlay);
    imgIconMap->node().Parent()->SetActive(true);
    ObjTips1->SetActive(true);
    imgIconGamePlay->node().Parent()->SetActive(false);
    contenMinigame->SetActive(false);
    ObjTips2->SetActive(false);
    Invoke("ShowImgGamePlay", 5, [this] { ShowImgGamePlay(); });
}

// Hiding the first tip also keeps the pending ShowImgGamePlay from going on, since that one needs
// it to be visible.
void MiniGameController::ShowImgMapTip2() {
    ObjTips1->SetActive(false);
    ObjTips2->SetActive(true);
    AudioManager::Instance()->PlaySoundBtn();
}

void MiniGameController::ShowImgGamePlay() {
    // The visible first tip marks the tour as still at the map. Hiding it below makes a second
    // call return here, so the steps that follow are not queued twice.
    if (!ObjTips1->IsActiveSelf()) return;
    ObjTips1->SetActive(false);
    iconCharBubble1->SetActive(false);
    // The pictures change places only when the zoom is done.
    Tween::Scale(imgIconMap->node(), 1.2f, 0.75f).SetTarget(this).OnComplete([this] {
        imgIconMap->node().Parent()->SetActive(false);
        imgIconGamePlay->node().Parent()->SetActive(true);
    });
    AudioManager::Instance()->PlaySoundBtn();
    Invoke("ShowPanelMiniGame", 3, [this] { ShowPanelMiniGame(); });
}

void MiniGameController::ShowPanelMiniGame() {
    Tween::Scale(imgIconGamePlay->node(), 1.2f, 0.75f).SetTarget(this).OnComplete([this] { OpenMiniGame(); });
}

// Pops the centre balloon for the player. This takes the same path as a tap, so it starts the game
// too, and it does nothing once the game is running.
void MiniGameController::FinishTutorialMini() {
    if (ballCenter && !IsStarted()) ballCenter->Pop();
}

// Decides whether a tap counts; false keeps the balloon from drawing a reward. The centre
// balloon's first tap starts the game, and a later one is refused so that a second clock can't
// start.
bool MiniGameController::OnBalloonTapped(ItemBallons& balloon) {
    if (isEndMiniGame) return false;
    if (balloon.isBallCenter) {
        if (IsStarted()) return false;
        StarCoroutine();
    }
    return true;
}

void MiniGameController::StarCoroutine() {
    bubbleMini->SetActive(false);
    // The clock waits a second before its first tick, while the waves below begin without a wait
    // and repeat every spawnRate seconds.
    timeCoroutine = MonoExtensions::InvokeRepeatingSafe(this, Bind([this] { TickClock(); }), WaitRealSeconds(1),
                                                        WaitRealSeconds(1));
    initBallCoroutine = MonoExtensions::InvokeRepeatingSafe(this, Bind([this] { SpawnWave(); }), WaitRealSeconds(0),
                                                            WaitRealSeconds(spawnRate));
    // Marked as played from the first tap on, whether or not the game is finished.
    DataUtils::SetInt(Format("keySavePlayedMinigameInRes{}", restId), 1);
}

// Takes a second off per tick. With a time_play of 30, the 30th tick reaches 0, hides the balloons
// and shows the "time up" text; the 31st ends the game, so that text stays for a second.
void MiniGameController::TickClock() {
    if (timeLeft <= 0) {
        timeCoroutine.Stop();
        initBallCoroutine.Stop();
        return FinishGame();
    }
    timeLeft -= 1;
    txtTimeMini->SetText(Seconds(timeLeft));
    // The exact comparisons here and with kWarnAt count on timeLeft being a whole number.
    if (timeLeft == 0) {
        I18nExtension::SetTextI18n(txtTimeMini, "txt_timeup_minigame");
        // Hides the spawned balloons together, as they are children of this node, so none can be
        // tapped in the last second.
        parentBallon->SetActive(false);
    }
    if (timeLeft == kWarnAt && !isShowAnimationCoutTimeEnd) WarnTimeEnd();
}

void MiniGameController::WarnTimeEnd() {
    isShowAnimationCoutTimeEnd = true;
    txtTimeMini->color = Color::FromBytes(0xd0, 0x34, 0x3a);
    txtTimeMini->SetEdgeColor(Color::White());
    txtTimeMini->outlineWidth = 6;
    Tween::Scale(txtTimeMini->node(), 1.3f, 0.5f).SetPingPong(-1).SetRealTime().SetTarget(this);
}

// Sends one balloon from each spawn point, each after its own random delay, so a wave doesn't rise
// as one row.
void MiniGameController::SpawnWave() {
    if (timeLeft <= 0 || isEndMiniGame) return;
    for (const Ref<Node>& point : spawn) {
        Tween::Delay(Random::Range(0.1f, 1.5f),
                     [this, point] {
                         // Checked again, because the delay of up to 1.5 seconds can outlast the
                         // game.
                         if (point && timeLeft > 0 && !isEndMiniGame) SpawnAt(*point);
                     })
            .SetRealTime()
            .SetTarget(this);
    }
}

void MiniGameController::SpawnAt(const Node& point) {
    // The patterns are used in turn: with four of them numCount goes 0, 1, 2, 3 and back to 0. An
    // empty list makes at() throw.
    const Ref<ItemBallons> balloon = Instantiate(listBalloons.at(numCount), parentBallon);
    balloon->node().SetLocalScale(1);
    // Shifted up to 80 to either side, so that balloons from one point don't follow the same line.
    balloon->node().SetLocalPosition(
        {point.LocalPosition().x + static_cast<float>(Random::Range(-80, 80)), point.LocalPosition().y});
    // Set while the copy is still hidden, because the balloon's Start reads timeBall through it.
    balloon->minigameControll = this;
    balloon->SetActive(true);
    numCount = (numCount + 1) % static_cast<int>(listBalloons.size());
}

// Settles the game once the clock has run out. The limits apply to each kind by itself, so a
// player who popped nothing still gets the least of each.
void MiniGameController::FinishGame() {
    animationWin->SetActive(true);
    contenMinigame->SetActive(false);
    using Ball = ItemBallons;
    const int coins = Clamp(rewardCoin, Ball::numBallCoinDone, rewardCoinMin, rewardCoinMax);
    const int gems = Clamp(rewardGem, Ball::numBallGemDone, rewardGemMin, rewardGemMax);
    const int heart = Clamp(rewardHeart, Ball::numBallHeartDone, rewardHeartMin, rewardHeartMax);
    // A booster balloon is worth one booster, so the count itself is the amount.
    const int boosters = Clamp(1, Ball::numBallBoostDone, rewardBoostMin, rewardBoostMax);
    rewardItem.config = {
        {.type = REWARD_TYPE::COIN, .quantity = coins, .weight = kWeight, .resId = nextRestId},
        {.type = REWARD_TYPE::GEM, .quantity = gems, .weight = kWeight},
        {.type = REWARD_TYPE::HEART, .quantity = heart, .weight = kWeight, .resId = nextRestId},
        {.type = Ball::rewardBoostType, .quantity = boosters, .weight = kWeight, .resId = nextRestId},
    };
    // From here on taps are refused and delayed spawns do nothing.
    isEndMiniGame = true;
    Map::SetKeyClaimGiftUnlockRest(restId);

    // The haul is stored in the frame that settles the opening, so that leaving during the chest loses nothing.
    const Json analyticDatas = {{"change_type", "MINI_GAME"}, {"location", "MAP"}};
    GameUtils::SaveGameRewards(rewardItem, false, analyticDatas, CURRENCY_CHANGE_TYPE::EARNED);
    const Ref<GameRewardController> chest = UIUtils::CreateChest({
        .routeSetup = Qavi::Tools::RouteSetup::From(node().Position(), 0.5f),
        .gameReward = rewardItem,
        .onClaimCb = Bind([this] { OnChestClaimed(); }),
        .addImmediately = false,
        .analyticDatas = analyticDatas,
        .currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED,
        .chestType = ChestType::Special,
        .topbarRestId = nextRestId,
    });
    if (chest) {
        chest->SetActiveMsgText("minigame_reward_text");
        chest->SetActiveTextResName(false);
    }
    // Only hidden, not released: the claim callback is bound to this window and still has to run.
    SetActive(false);
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayMusicNormal(TypeAudio::Sound_Congrat2);
    audio.PauseMusicSingle(TypeAudio::Music_Minigame);
    timeCoroutine.Stop();
    initBallCoroutine.Stop();
    // With no chest there is no claim to wait for, so the closing steps run at once; otherwise the
    // window would stay hidden and the map's music paused.
    if (!chest) OnChestClaimed();
}

void MiniGameController::OnChestClaimed() {
    // Already out of sight since the chest came.
    Release();
    // The level list is reset before the restaurant list opens over it.
    if (const Ref<UISelectLevel> levels = UISelectLevel::Instance()) levels->ResetLevel();
    AudioManager::Instance()->StopMusicSingle(TypeAudio::Music_Minigame);
    AudioManager::Instance()->UnPauseSingleAudio(TypeAudio::Music_Map);
    AudioManager::Instance()->PlayMusicMap();
    OpenNavigation();
}

// Opens the restaurant list at the entry to download: a fixed one during the two tutorials,
// otherwise that of the next restaurant.
void MiniGameController::OpenNavigation() {
    const std::string tutorial = CurrentMapTutorial();
    if (tutorial == "finish_minigame" || tutorial == "unlock_rest3") {
        // The tutorial walks through the first download, at a fixed place of the list.
        const int index = tutorial == "finish_minigame" ? 2 : 3;
        if (tutorial == "unlock_rest3") Log::Error("tutorial rest3");
        UIUtils::ClearAllGiftBox();
        // No hide action is passed, so closing the list in the tutorial doesn't set off the map's
        // automatic popups.
        OpenNavigationAt(index, [](UINavigation& list, int at) { list.Download(at, true); });
        // Follows the opening of the list, which the tutorial's next step takes place on.
        return TutorialMapView::Get().ActiveTutorial();
    }
    const int index = Map::GetIndexResById(nextRestId);
    // Runs when the list closes. The recommended levels are requested before the map may show its
    // popups.
    const Action onHide = [] {
        APILevelSupport::GetListLevelRecoment();
        if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
    };
    OpenNavigationAt(index, [](UINavigation& list, int at) { list.Download3(at); }, onHide);
}
