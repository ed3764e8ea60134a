/*
 * Ends an endless event run. OnEnable hands in the score, wires the buttons and starts the score
 * counters, then picks the first panel: normally the reason for the loss, from which Next leads to
 * the scores, or the scores at once when isBackMap was set. Both panels belong to the same window,
 * and the counters are filled before either is shown. Great goes to the map, while retry opens the
 * event's goal window.
 */
#include "level/results/ui_game_lose_endless.h"

#include "content/bundles/resource_manager.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/weekly/api_event_manager.h"
#include "level/goal/level_goal_event_controller.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(UIGameLoseEndless, panelFail, panelWin, iconFail, txtFail, txtCurrentScore, txtBestScore, btnNextFail,
                 btnGreat, btnRetry);

namespace {

constexpr float kCountSeconds = 1.5f;

struct Failure {
    const char* term;
    const char* sprite;
};

// Trash is the fallback: a state other than BURNT or CUS_LEAVED is reported as trashed food.
Failure FailureOf(Gameplay::PREVIOUS_GAMEPLAY_STATE state) {
    if (state == Gameplay::PREVIOUS_GAMEPLAY_STATE::BURNT) return {"GamePlay/Lose_by_burn", "NoBurnt"};
    if (state == Gameplay::PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED) return {"GamePlay/Lose_by_cus_leave", "NoCusLeaves"};
    return {"GamePlay/Lose_by_trash", "NoTrash"};
}

// Takes the higher of the two records, so a server entry that lags behind does not lower the best:
// 120 on the server and 150 cached gives 150. With no server entry the cached score stands alone.
int BestScore(int restId) {
    const auto onServer = APIEventManager::dicScoreMe.find(Strings::ToString(restId));
    const int local = APIEventManager::GetLocalCacheBestScore(restId);
    return onServer == APIEventManager::dicScoreMe.end() ? local : std::max(local, onServer->second.best_score);
}

}  // namespace

void UIGameLoseEndless::OnSubmitScoreEvent() {
    const int score = GameplayManager::Coin;
    // Once the event's time is up the score is neither sent nor cached, but the play still counts
    // for analytics and daily quests.
    if (APIEventManager::GetTimeRemainingEvent() > 0) {
        APIEventManager::HighScoreSend({.rest_id = GameplayManager::CurrentRestaurant, .score = score});
        APIEventManager::CacheLocalBestScore(GameplayManager::CurrentRestaurant, score);
    }
    GameAnalyticManager::TrackLastLevelPlayedWQT();
    GameAnalyticManager::TrackingEventPlay(score);
    DailyQuestManager::TrackByAction(DailyQuestAction::PLAY_WQT_LEVEL);
    DailyQuestManager::TrackMakeCombo5(GameplayManager::Combo5Count);
}

void UIGameLoseEndless::OnEnable() {
    Base::OnEnable();
    OnSubmitScoreEvent();
    WireButtons();
    ShowScores();
    // Reads the flag and clears it in one step, so it skips the reason for this opening and not
    // for the next one.
    if (std::exchange(APIEventManager::isBackMap, false)) {
        ShowScorePanel();
    } else {
        ShowFailPanel();
    }
}

void UIGameLoseEndless::WireButtons() {
    // The run ends in the middle of fast tapping, which must not skip the reason. Only Great clicks.
    UIUtils::DelayCall(1, Bind([this] {
                           btnNextFail->onClick.RemoveAll(this);
                           btnNextFail->onClick.Add(this, &UIGameLoseEndless::ShowScorePanel);
                       }))
        .SetTarget(this);
    WireButton(btnGreat, this, [this] {
        Gameplay::UIManager::Instance()->OnLevelCompletedPressed_GreatToMap();
        OnClickBtnClose();
    });
    btnRetry->onClick.RemoveAll(this);
    btnRetry->onClick.Add(this, [this] {
        // This window closes whether or not the goal window opened.
        if (const auto goal = PopupManager::Open<LevelGoalEventController>(UIConstants::UILevelGoalEvent)) {
            goal->SetOpenByGameLose();
        }
        OnClickBtnClose();
    });
}

void UIGameLoseEndless::ShowScores() {
    const int score = GameplayManager::Coin;
    UIUtils::OnPlayCountAnimation(0, score, kCountSeconds, txtCurrentScore);
    EventCL::EventManager::OnWinEvent(true, score);
    // The run just ended takes part in the comparison, so the best shown is never below the
    // current score: 300 against a record of 250 shows 300 twice.
    const int best = std::max(score, BestScore(GameplayManager::CurrentRestaurant));
    UIUtils::OnPlayCountAnimation(0, best, kCountSeconds, txtBestScore);
}

void UIGameLoseEndless::ShowFailPanel() {
    const Failure failure = FailureOf(GameplayManager::PreviousGameplayState);
    I18nExtension::SetTextI18n(txtFail, failure.term);
    // Captures the icon rather than the window, as the sprite may arrive after this call has
    // returned.
    ResourceManager::LoadSpriteFromCommonAtlas(failure.sprite,
                                               [icon = iconFail](Sprite sprite) { icon->sprite = sprite; });
    panelFail->SetActive(true);
    panelWin->SetActive(false);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Lose);
    Tween::Sequence()
        .Append(Tween::Scale(iconFail->node(), 1.2f, 0.5f))
        .Append(Tween::Scale(iconFail->node(), 1, 0.3f))
        .SetRealTime()
        .SetTarget(this);
}

// Reached from Next or directly from OnEnable, so it sets both panels and swaps the music itself
// instead of counting on ShowFailPanel having run.
void UIGameLoseEndless::ShowScorePanel() {
    panelFail->SetActive(false);
    panelWin->SetActive(true);
    AudioManager::Instance()->StopMusicSingle(TypeAudio::Game_Lose);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Win);
}
