#pragma once

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "developer/debug/hero.h"
#include "drive/autoplay/autoplay.h"
#include "drive/level_step.h"
#include "harness/reporting_test.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

/// Plays the café's levels, with the tutorials behind the player and no boosters in stock.
class PlayingTest : public ReportingTest {
protected:
    // Levels by what they ask for.
    static constexpr int kDishes = 3, kTimed = 4, kLikes = 5, kCoins = 6, kNoBurning = 7, kRushHour = 8, kNoTrash = 11,
                         kNoLeaving = 12, kCustomers = 14, kEndless = 0;

    PlayingTest() {
        // Every lesson of the café's levels is done, so that none stands in the way of what a test plays.
        for (int level = 0; level <= 40; ++level) {
            for (int stage = 0; stage <= 3; ++stage) {
                DataManager::GetDataModel().tutorial->SetInt(Format("gameplay_1_{}_{}", level, stage), 1);
            }
        }
        for (const auto event : EnumValues<Gameplay::TutorialEvent>()) {
            Gameplay::APIManager::Instance()->SetFinishedTutorial(event);
        }
        Global().levels_dont_show_nmt_nmc.clear();
        for (const char* key : {"nmt_tut", "nmc_tut", "gameplay_AfterShowWarningPopup_NSC"}) {
            DataManager::GetDataModel().tutorial->SetInt(key, 1);
        }
        for (const BOOST_TYPE type : {BOOST_TYPE::NMT, BOOST_TYPE::NMC, BOOST_TYPE::NSC})
            Wallet().SetBooster(type, 0, {});
    }

    static GameplayManager& Level() { return *GameplayManager::Instance(); }
    static DataCurrency& Wallet() { return *DataManager::GetDataCurrency(); }
    static TableGlobal& Global() { return *GameConfigManager::Instance()->tableGlobal; }

    /// Returns once the kitchen takes taps.
    static void Enter(int level) {
        drive::EnterLevel(1, level, level == kEndless ? 0 : 1);
        RunFor(2.5f);
    }

    static void TapItem(const std::string& item, bool twice = false) {
        Node& area = *Gameplay::RestaurantController::Instance()->GetHierachyItem(item).GetPart(0)->TouchArea();
        const Vec2 point = ScreenCenter(area);
        TapAt(point);
        if (twice) TapAt(point);
    }

    static void Await(const std::string& node, float seconds = 300) {
        ASSERT_TRUE(RunUntil([&] { return Shows(node); }, seconds)) << node << " never showed";
        Settle();
    }

    /// Declines the offer to continue and whatever pleads after it, up to the lose screen.
    static void DeclineOffer() {
        Await("warningPopupDealButton");
        Tap("panelRoot/btnClose");
        Settle();
        // What giving up would lose is shown at the first press; the second gives up.
        if (Shows("objWarning")) {
            Tap("panelRoot/btnClose");
            Settle();
        }
        if (Shows("UIDontGiveUp")) Tap("UIDontGiveUp/root/btnClose");
        Await("UIGameLose", 10);
    }

    static void TakeOffer() {
        Await("warningPopupDealButton");
        Tap("warningPopupDealButton");
        ASSERT_TRUE(RunUntil([] { return !GameplayManager::IsShowingGameplayPopup(); }));
    }
};
