/*
 * Carries out the answers given in the quit chain by passing them to GameplayManager, and does the
 * bookkeeping of a quit. KeepPlaying picks the way back from CurrentPopupType, which must
 * therefore still name the popup where the quitting began. TrackQuit, ForfeitStakes and
 * MarkLevelLost change no popup; the calling window decides when they run.
 */
#include "level/pause/quitting.h"

#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/golden_box/golden_box_manager.h"
#include "events/recipes/event_cl_event_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/popups/gameplay_popup_base_controller.h"
#include "level/results/winning_streak_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "world_tour/tour/world_tour_manager.h"

using namespace Gameplay;

namespace Quitting {

void ResumeLevel() {
    // The five false values are the booster choices, and the last argument is
    // `useInGamePlayPopup`.
    GameplayManager::Instance()->OnPausePopupButtonPressed_Resume(false, false, false, false, false, true);
}

void LeaveLevel() {
    GameplayManager::Instance()->OnLostHeartPopupButtonPressed_OK();
}

void ResumeFromEscape() {
    GameplayManager::Instance()->OnPressedEscape("resume");
}

void KeepPlaying(GameplayPopupBaseController& window) {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    if (level->CurrentPopupType == GAMEPLAY_POPUP_TYPE::WARNING) {
        // The declined continuation comes back, straight to its offer.
        window.OnCloseImmediately([level] {
            // The failed mode is read when the callback runs, not when the button is pressed. The
            // final true is `hideFocus`.
            level->OnActivePopup(GAMEPLAY_POPUP_TYPE::WARNING, false, level->CurrentWarningPopupType,
                                 BOOST_TYPE::BOOST_TYPE_COUNT, false, true);
        });
    } else {
        // From LOST_HEART the level resumes directly. From the remaining types, such as PAUSE, the
        // resume goes through the escape handling.
        window.Close(level->CurrentPopupType == GAMEPLAY_POPUP_TYPE::LOST_HEART ? ResumeLevel : ResumeFromEscape);
    }
}

void LoseDeclinedLevel() {
    GameplayManager::Instance()->OnWarningPopupButtonPressed_Close(true);
}

void TrackQuit(bool inWorldTour) {
    const int restaurant = GameplayManager::CurrentRestaurant;
    Json parameters;
    if (inWorldTour) parameters["worldtour_lvl"] = WorldTourManager::GetLevelTrackingFormat();
    GameAnalyticManager::AddParamLevel(parameters);
    // The key fields are left out of a World Tour event, which carries its own level format
    // instead.
    if (!inWorldTour) {
        const bool givesKey = APIItemMapSupport::CheckLevelHasKey(restaurant, GameplayManager::CurrentLevel,
                                                                  GameplayManager::CurrentClass);
        parameters["is_key_lvl"] = givesKey ? "1" : "0";
        parameters["total_key"] = APIItemMapSupport::GetKeyRequireToUnlockRest(restaurant);
        parameters["current_key"] = DataManager::GetRestaurantKeys(restaurant);
    }
    // Without a data row the event still goes out, with target 0 and type -1.
    const GameplayDataRow* row = GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    parameters["target_value"] = row ? row->winScore : 0;
    parameters["target_type"] = row ? row->isFinish : -1;
    parameters["level"] = GameAnalyticManager::GetLevelParamFormat();
    parameters["db_version"] = GameAnalyticManager::GetCurrentGamePlayDBVersion();
    parameters["level_db"] = GameAnalyticManager::GetLevelDB();
    GameAnalyticManager::TrackEventNew("GamePlayClickQuit", parameters);
}

void ForfeitStakes() {
    GoldenBoxManager::CheckSetKeyFirstTime();
    WinningStreakManager::ResetStreak();
    EventCL::EventManager::ResetCacheCollected();
}

void MarkLevelLost() {
    // The loss is filed under the restaurant current at the time of the call, so this has to run
    // before another one is selected.
    DataManager::GetDataRes(GameplayManager::CurrentRestaurant)
        ->AddToGameLoseData(GameUtils::GetLevelFormatForGoldenStar());
}

}  // namespace Quitting
