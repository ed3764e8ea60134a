/*
 * Asks the server when an event next starts, then rewrites a countdown text until that moment
 * passes. The three Init methods differ only in the title and the kind they hand to Ask, which
 * leads either to the repeating Tick or to a fixed text when no future start is known.
 */
#include "events/weekly/ui_wait_event.h"

#include "data/rules/game_utils.h"
#include "events/weekly/api_event_requests.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/time_utils.h"
#include "server/api/api_handler.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UIWaitEvent, txtTile, txtContent, btnOk);

void UIWaitEvent::Start() {
    Base::Start();
    if (btnOk) btnOk->onClick.Add(this, [this] { OnClickBtnOk(); });
}

void UIWaitEvent::InitUIWaitEventWQT() {
    I18nExtension::SetTextI18n(txtTile, "UIPopup/title_unlock_wqt");
    Ask(Kind::Wqt);
}

void UIWaitEvent::InitUIWaitEventCT() {
    I18nExtension::SetTextI18n(txtTile, "UIPopup/title_unlock_kitchenRivals");
    Ask(Kind::KitchenRival);
}

void UIWaitEvent::InitUIWaitTeamQuest() {
    I18nExtension::SetTextI18n(txtTile, "UIPopup/title_unlock_TeamQuest");
    Ask(Kind::TeamQuest);
}

// Returns a reference, so that Ask stores the start through it and Tick later reads the same
// field.
DateTime& UIWaitEvent::NextStart(Kind kind) {
    return kind == Kind::Wqt ? eventWqt : kind == Kind::KitchenRival ? eventKitchenKitvals : eventTeamQuest;
}

void UIWaitEvent::ShowTextDefaultWQT() {
    I18nExtension::SetTextI18n(txtContent, "UIPopup/wait_event_wqt_after");
}

void UIWaitEvent::ShowTextDefaultKR() {
    I18nExtension::SetTextI18n(txtContent, "UIPopup/wait_event_kr_after");
}

void UIWaitEvent::ShowTextDefaultTQ() {
    I18nExtension::SetTextI18n(txtContent, "UIPopup/wait_event_tq_after");
}

void UIWaitEvent::ShowAfterText(Kind kind) {
    if (kind == Kind::Wqt) return ShowTextDefaultWQT();
    if (kind == Kind::KitchenRival) return ShowTextDefaultKR();
    ShowTextDefaultTQ();
}

void UIWaitEvent::Ask(Kind kind) {
    const Ref<UIWaitEvent> self = this;
    APIHandler::SendPost(
        APIEventTimeGetOn(),
        [self, kind](const std::shared_ptr<APIResultBase>& reply) {
            // The reply comes later, when the window may already be gone.
            if (!self) return;
            // A null reply or one of another type gives a null result here, and ends in the fixed
            // text like a failed request.
            const auto* result = dynamic_cast<const APIEventTimeGetOnResult*>(reply.get());
            if (!result || !result->IsSucessRequest()) return self->ShowAfterText(kind);
            const bool has = kind == Kind::Wqt            ? result->haseventWqt
                             : kind == Kind::KitchenRival ? result->haseventKitchenRival
                                                          : result->haseventTeamQuest;
            // Stored before the test below, which reads the start back through NextStart.
            self->NextStart(kind) = kind == Kind::Wqt            ? result->eventWqt
                                    : kind == Kind::KitchenRival ? result->eventKitchenRival
                                                                 : result->eventTeamQuest;
            // The server time takes on the start's kind before the two are compared. A start equal
            // to the present moment already counts as passed.
            if (!has ||
                self->NextStart(kind) <= TimeUtils::GetStableServerTime().WithKind(self->NextStart(kind).Kind())) {
                return self->ShowAfterText(kind);
            }
            // Stops an earlier countdown first, so that asking again doesn't leave two of them
            // writing the same text.
            self->countdown_.Stop();
            self->countdown_ = MonoExtensions::InvokeRepeatingSafe(
                self, [self, kind] { self->Tick(kind); }, WaitRealSeconds(0), WaitRealSeconds(1));
        },
        [self, kind](int64_t, const std::string&) {
            if (self) self->ShowAfterText(kind);
        });
}

// Once the start has passed the window goes at once, without its closing.
void UIWaitEvent::Tick(Kind kind) {
    const DateTime start = NextStart(kind);
    const TimeSpan left = start - TimeUtils::GetStableServerTime().WithKind(start.Kind());
    if (kind == Kind::KitchenRival) Log::Error("timeSpanEventLeft2=" + left.ToString());
    // Exactly zero left still shows the text; the window goes only once the difference is
    // negative. With a start at 12:00:00, a tick at 12:00:00 writes zero time and one at 12:00:01
    // closes.
    if (left.Ticks() < 0) {
        countdown_.Stop();
        return SetActive(false);
    }
    I18nExtension::SetTextI18n(txtContent, "UIPopup/time_event_will_run",
                               {{"TIME", GameUtils::GetTimeStringByTimeSpan(left)}});
}
