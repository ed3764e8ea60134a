/*
 * Decides whether an event has something to show on the map: an event popup, the weekly event, a
 * special event, a tournament, the recipe book or the world tour. A step first tests whether its
 * event is available, then looks for a reason to show it, such as a deep link, a play flag or a
 * cached reward. It usually clears that reason, so that a later run of the chain does not show the
 * same thing again. The next step is mostly handed to the window or controller that opens, but
 * some paths end the chain or start it over.
 */
#include "app/map/map_controller.h"

#include "app/boot/game_manager.h"
#include "app/map/map_context.h"
#include "app/map/world_map_ui_controller.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "events/popups/event_popup_controller.h"
#include "events/popups/event_popup_data.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_opener.h"
#include "events/popups/event_popup_template.h"
#include "events/popups/event_popup_utils.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/table_event_collection.h"
#include "events/recipes/ui_collect_event_cl.h"
#include "events/recipes/ui_collect_ingredient.h"
#include "events/recipes/ui_recipes.h"
#include "events/special/special_event_controller.h"
#include "events/special/special_event_manager.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/event_ct_controller.h"
#include "events/tournament/model_set_get_user_rest.h"
#include "events/tournament/ui_leader_board.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/event_controler.h"
#include "events/weekly/ui_event.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/deep_link_action.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "world_tour/tour/world_tour_manager.h"
#include "world_tour/tour/world_tour_user_data_manager.h"

using Tournaments = EventCT::APIManager;
using Collection = EventCL::EventManager;

namespace {

bool IsLinkedTo(DEEP_LINK_ACTION action) {
    return GameManager::Instance()->IsDeepLinkForThisAction(action);
}

// A link that stayed would be followed again on the next run of the chain.
void ForgetLink() {
    GameManager::Instance()->ResetDeepLinkData();
}

// False while there is no event model, so a caller may read eventModel once this has answered
// true.
bool WeeklyEventHasStatus(int status) {
    return APIEventManager::eventModel && APIEventManager::eventModel->status == status;
}

// Takes no next step, so the chain ends with the weekly event. The ad comes first, whatever its
// result, then the no-ads check, which gets the event window as its own next step: the window
// opens at once, or when the offer closes.
void ReturnToWeeklyEvent() {
    const Action openEvent = [] {
        if (const auto screen = PopupManager::Open<UIEvent>(UIConstants::UIEvent)) {
            screen->FetchDataRuntime();
            screen->FocusLastRestPlayed();
        }
    };
    IronSourceController::Instance()->ShowInterstitial(
        "GameLoseEvent", [openEvent](bool) { MapController::CheckAutoShowUINoads(openEvent); });
}

bool IsTournamentLoaded() {
    return GameUtils::HasInternet() && Tournaments::CheckHasEventNow();
}

// A remaining time of 0 or below counts as over.
bool HasTimeLeft(int tournamentId) {
    return Tournaments::GetTimeRemainingEvent(tournamentId) >= 1;
}

// Only the first visit of the map after a login is led to it.
int TakeFirstTournament() {
    // Cleared even if the caller then finds that the tournament is over. The line below needs a
    // model with at least one entry, which is why both callers ask IsTournamentLoaded first.
    Tournaments::firstTimeLogin = false;
    return Tournaments::eventModel.value().at(0).id;
}

void OpenBookAtStart(const Action& next) {
    if (const auto book = MapContext::OpenThen(UIConstants::UIRecipes, next).As<UIRecipes>()) book->OnClickBtnStart();
}

// The side panels may still be sliding in, or springing past their place, when the flight opens: the band is measured
// between the columns as they stand once the panels rest.
void StandBetweenColumns(UICollectEventCL& flight, WorldMapUIController& hud) {
    // If one of the four is missing, the flight is left where it opened.
    if (!hud.scrollGroupBtnLeft || !hud.scrollGroupBtnRight || !hud.panelLeft || !hud.panelRight) return;
    const Vec2 left = hud.panelLeft->AnchoredPosition(), right = hud.panelRight->AnchoredPosition();
    // A panel rests at x = 0. The old positions go back within the same call, once both edges are
    // read, so a slide under way is not disturbed.
    hud.panelLeft->SetAnchoredPosition({0, left.y});
    hud.panelRight->SetAnchoredPosition({0, right.y});
    const float from = hud.scrollGroupBtnLeft->node().WorldRect().max.x;
    const float to = hud.scrollGroupBtnRight->node().WorldRect().min.x;
    hud.panelLeft->SetAnchoredPosition(left);
    hud.panelRight->SetAnchoredPosition(right);
    flight.StandBetween(from, to);
}

void ShowWonIngredient(const Action& next) {
    const EventCL::EventData* event = Collection::eventData;
    const auto isWon = [](const auto& ingredient) { return ingredient.id == Collection::indexIngreCollected; };
    const EventCL::IngredientData* won = event ? FindIf(event->ingredient_datas, isWon) : nullptr;
    // The lookup must come before this reset, since isWon reads indexIngreCollected. The reset
    // comes before the early exit, so an id that matches no ingredient is dropped as well and not
    // tried again on later runs.
    Collection::ResetCacheCollected();
    if (!won) return next();
    if (const auto flight = MapContext::OpenThen(UIConstants::UICollectEventCL, next).As<UICollectEventCL>()) {
        // Clear of both button columns, whose buttons stay live under it.
        if (const Ref<WorldMapUIController> hud = WorldMapUIController::Instance()) StandBetweenColumns(*flight, *hud);
        flight->InitData(*won, *event);
    }
}

}  // namespace

Action MapController::CanAutoPopEventPopup(const Action& next) {
    return [next] {
        Log::Info("CanAutoPopEventPopup");
        // Asked only when the popup can open: the choice books its show, which an unopened window would lose.
        if (!PopupManager::Instance()->IsNoActivePopup()) {
            Log::Info("CanAutoPopEventPopup IsNoActivePopup");
            return next();
        }
        const std::shared_ptr<EventPopupData> popup = EventPopupManager::Instance()->HasEventDatas();
        // Prints true when there is no popup to show.
        Log::Info("CanAutoPopEventPopup _data " + Strings::ToString(!popup));
        if (!popup) {
            Log::Info("CanAutoPopEventPopup IsNoActivePopup");
            return next();
        }
        Log::Info(Format("CanAutoPopEventPopup need show pop {0}", EventPopupUtils::WindowPath(*popup)));
        // The popup runs the chain again as it closes.
        EventPopupOpener::Open(popup, POPUP_SHOW_TYPE::AUTO_POP);
        GameAnalyticManager::TrackEvent("evt_popup_show", {{"event_id", popup->id}});
    };
}

Action MapController::CanAutoPopupEventEnless(const Action& next) {
    return [next] {
        constexpr int kRunning = 1, kEnded = 2;
        const bool unlocked = GameUtils::IsFeatureUnlocked(MapContext::Settings().unlockEvent);
        // The end of an event is handled once per event id. An unlocked player gets the final
        // ranking and the chain stops there; for a locked one the id is marked all the same, the
        // event's UI is set again and the chain goes on.
        if (WeeklyEventHasStatus(kEnded) && !APIEventManager::IsShowEndEvent(APIEventManager::eventModel->id)) {
            if (unlocked) EventControler::Instance()->ShowLeaderEndEvent();
            APIEventManager::SetKeyShowEndEvent(APIEventManager::eventModel->id);
            if (unlocked) return;
            EventControler::Instance()->SetUIEvent();
            return next();
        }

        const bool linked = IsLinkedTo(DEEP_LINK_ACTION::EVENT_WQT);
        if (!linked && !APIEventManager::isPlayEvent) return next();
        ForgetLink();
        // A link to a running event that is still locked leads to the unlock prompt, and
        // isPlayEvent keeps its value. Other cases go on below, where the flag is spent.
        if (linked && !unlocked && WeeklyEventHasStatus(kRunning)) return APIEventManager::ShowPopupPlayToUnLock(next);
        APIEventManager::isPlayEvent = false;
        if (GameUtils::HasInternet() && APIEventManager::GetTimeRemainingEvent() > 0) ReturnToWeeklyEvent();
    };
}

Action MapController::CanAutoPopupSpecialEvent(const Action& next) {
    return [next] {
        if (!EventSP::SpecialEventManager::IsPlaySpecialEvent()) return next();
        // Reset before the event opens, so that the next run of the chain does not open it again.
        // The next step goes to the controller.
        EventSP::SpecialEventManager::ResetCacheSpecialEvent();
        SpecialEventController::Instance()->OnClickBtnEvent(next);
    };
}

Action MapController::CanAutoShowPopupPlayEventCT(const Action& next) {
    return Bind([this, next] {
        // Showing a tournament sets this flag, and the following run clears it and passes over the
        // link. So if run 1 shows one, run 2 goes straight on and run 3 makes the tests again. A
        // deep link is not looked at on the run that is passed over.
        if (std::exchange(autoShowPopupEventCT, false)) return next();
        if (IsLinkedTo(DEEP_LINK_ACTION::EVENT_CT)) return FollowTournamentLink(next);
        if (!Tournaments::IsUnlockEventCT() || !IsTournamentLoaded()) return next();

        if (Tournaments::firstTimeLogin) {
            const int eventId = TakeFirstTournament();
            if (!HasTimeLeft(eventId)) return next();
            autoShowPopupEventCT = true;
            return EventCTController::Instance()->CheckAutoShowPopupEvent(eventId, {}, next);
        }
        // After the first visit, only a tournament the player has just played in is reopened. An
        // event_id of -1 stands for none.
        const auto played = Tournaments::CheckHasRestPlayInEvent();
        if (!played || played->event_id == -1 || !HasTimeLeft(played->event_id)) return next();
        OpenTournament(played->event_id, next);
    });
}

// Handles a deep link to the tournaments. When they are loaded but locked, the player gets the
// unlock prompt, which receives the next step.
void MapController::FollowTournamentLink(const Action& next) {
    // The link is kept for when the player has got far enough.
    if (IsTournamentLoaded() && !Tournaments::IsUnlockEventCT()) return Tournaments::ShowPopupPlayToUnLock(next);
    ForgetLink();
    if (!IsTournamentLoaded()) return;
    // Here the tournaments are both loaded and unlocked: the first test above returned for loaded
    // but locked, the second for not loaded.
    const int eventId = TakeFirstTournament();
    if (!HasTimeLeft(eventId)) return next();
    OpenTournament(eventId, next);
}

// Opens the tournament and records that it was shown: the played restaurant is forgotten, the
// first visit after login counts as used, and the link passes over its next run.
void MapController::OpenTournament(int eventId, const Action& next) {
    EventCTController::Instance()->CheckAutoShowPopupEvent(eventId, {}, next);
    Tournaments::lastRestPlay = -1;
    Tournaments::firstTimeLogin = false;
    autoShowPopupEventCT = true;
}

// Shows one tournament reward per run, the one at the front of the list. Closing the board starts
// the whole chain over instead of calling next, so that a further reward gets its turn. With
// events 7 and 9 waiting, 7 is shown first, and 9 can follow once 7 has left the list, which does
// not happen in this step.
Action MapController::CanAutoShowRewardEventCT(const Action& next) {
    return Bind([this, next] {
        if (!GameUtils::HasInternet() || Tournaments::listEventReward.empty()) return next();
        const int eventId = Tournaments::currentEventId = Tournaments::listEventReward.front();
        const Action startOver = Bind([this] {
            // The current event is cleared and the buttons are rebuilt before the chain restarts,
            // so its links meet the new state.
            Tournaments::currentEventId = -1;
            EventCTController::Instance()->HideAllButton();
            EventCTController::Instance()->CreatListBtn();
            CanAutoPopLists();
        });
        const auto board = MapContext::OpenThen(UIConstants::UILeaderEventCT, startOver).As<UILeaderBoard>();
        if (!board) return;
        board->isShowAnim = true;
        // The record may arrive after the board has closed, so the board is tested again inside
        // the callback.
        Tournaments::GetUserInforByEventId(eventId, [board, eventId](const EventCT::ModelSetGetUserRest& record) {
            if (!board) return;
            if (record.is_champions == 1) return board->OnClickBtnChampion(eventId, true);
            board->OnClickBtnLeader(eventId, true);
        });
    });
}

// Opens the book for one of three reasons: a deep link, the first showing for this event, or
// something to claim. A link is forgotten only after the availability test, so it outlasts a visit
// on which the event is locked, absent or over.
Action MapController::CanAutoPopBook(const Action& next) {
    return [next] {
        if (!Collection::IsUnlock() || !Collection::eventData || Collection::GetTimeRemainingCurrentEvent() <= 0) {
            return next();
        }
        const int eventId = Collection::eventData->event_id;
        const bool linked = IsLinkedTo(DEEP_LINK_ACTION::EVENT_BOOK);
        if (linked) ForgetLink();
        if (linked || !Collection::IsShowPopupOneTime(eventId)) {
            if (const auto book = MapContext::OpenThen(UIConstants::UIRecipes, next).As<UIRecipes>())
                book->forceShow = true;
            // The key is set for a linked opening too, so the first showing does not follow it
            // later. The chain goes on when the book closes.
            return Collection::SetKeyShowPopupOneTime(eventId);
        }

        const EventCL::IngredientData* ingredient = nullptr;
        // True with no ingredient means that the book itself opens at once. With an ingredient,
        // its own window comes first and the book opens when that closes; next is passed along and
        // runs after the book.
        if (!Collection::HasItemToClaim(ingredient)) return next();
        if (!ingredient) return OpenBookAtStart(next);
        const Action openBook = [next] { OpenBookAtStart(next); };
        if (const auto news =
                MapContext::OpenThen(UIConstants::UICollectIngredient, openBook).As<UICollectIngredient>()) {
            news->InitData(*ingredient);
        }
    };
}

Action MapController::CanAutoCollectIngreEventCL(const Action& next) {
    return [next] {
        if (Collection::indexIngreCollected == -1) return next();
        WorldMapUIController::Instance()->SetViewBtnInGridByString("btnBook");
        // The cached index is left alone here, because ShowWonIngredient still needs it to find
        // the ingredient. It clears the index when ShowCanvas calls back.
        WorldMapUIController::Instance()->ShowCanvas([next] { ShowWonIngredient(next); });
    };
}

Action MapController::CanAutoPopupWorldTourEvent(const Action& next) {
    return [next] {
        Log::Info("CanAutoPopupWorldTourEvent");
        const bool linked = IsLinkedTo(DEEP_LINK_ACTION::EVENT_WORLD_TOUR);
        // Unlike the book's link, this one is spent before the data is checked, so it is lost if
        // the tour is not ready yet.
        if (linked) ForgetLink();
        if (!WorldTourManager::HasAllData() || WorldTourUserDataManager::IsWaitingFetchingData()) return next();
        if (!WorldTourManager::IsUnLock()) return linked ? WorldTourManager::ShowPopupPlayToUnLock(next) : next();
        // An unlocked tour still needs a reason to open: the link, a tour being played, or help
        // that can be shown.
        if (!linked && !WorldTourManager::isPlaying && !WorldTourManager::CanShowHelp()) return next();
        WorldTourManager::ResetVariables();
        MapContext::OpenThen(UIConstants::UIWorldTour, next);
    };
}
