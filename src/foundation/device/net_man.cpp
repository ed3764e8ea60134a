/*
 * A routine begun at start requests one host without end and passes each finished request to
 * Record, which updates the shared static state: the date, the response totals, the online flag
 * and IsReady. The static getters read that state and throw until IsReady is set. LateUpdate reads
 * it to show or hide the warning strip, which is made on first need and then reused.
 */
#include "foundation/device/net_man.h"

#include "engine/net/http.h"
#include "foundation/diagnostics/debug_man.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/console.h"
#include "foundation/utilities/parsing.h"
#include "foundation/utilities/textures.h"

namespace Vostrel {
namespace {

// As shares of the screen's height.
constexpr float kStripTop = 1 - 50.f / 598;
constexpr float kStripHeight = 20.f / 598;
constexpr float kFontSize = 15.f / 598;

constexpr Color kStripColor{1, 0, 0, 0.7f};

template <class... Items>
void Trace(const Items&... items) {
    if (DebugMan::Log_NetMan()) Utilities::Log(items...);
}

}  // namespace

COMPONENT_FIELDS(NetMan, interval, host, warningWhenOffline);

void NetMan::CheckReady() {
    CheckInit();
    if (!IsReady) throw ExceptionMan::GetException("need to check NetMan.IsReady before this!");
}

bool NetMan::IsOnlinee() {
    CheckReady();
    return isOnline_;
}

void NetMan::SetIsOnlinee(bool online) {
    CheckInit();
    isOnline_ = online;
}

double NetMan::AvgRequestTimee() {
    CheckReady();
    // With no request counted the average is the largest double, so it compares as slower than a
    // real one.
    return totalRequest_ == 0 ? std::numeric_limits<double>::max() : totalResponseTime_ / totalRequest_;
}

void NetMan::Start() {
    StartRoutine(Check_CRT());
}

Routine NetMan::Check_CRT() {
    while (true) {
        Trace("NetMan is checking...");
        const double began = Clock::RealTime();
        const HttpRequest request = HttpRequest::Get(host);
        co_await request.Send();
        const double seconds = Clock::RealTime() - began;
        Record(request, seconds);

        // The request's own time counts toward the interval: with an interval of 1, a reply after
        // 0.3 s leaves 0.7 s to wait, and one after 1.2 s is followed by the next request at once.
        const float wait = static_cast<float>(interval - seconds);
        if (wait <= 0) continue;
        Trace(Format("NetMan delays for next request: {0}s", wait));
        co_await WaitSeconds(wait);
    }
}

void NetMan::Record(const HttpRequest& request, double seconds) {
    // Until a reply carries a date that parses, each request tries again; after that Datee is left
    // alone.
    if (!setDate_) {
        Datee = Utilities::Parse(request.ResponseHeader("Date"), DateTime::MinValue());
        setDate_ = Datee > DateTime::MinValue();
    }
    ++totalRequest_;
    totalResponseTime_ += seconds;
    // A status of 400 or above counts as offline too, even though a reply came.
    SetIsOnlinee(request.GetResult() != HttpRequest::Result::ConnectionError && request.Status() < 400);
    // Must come before the trace below: its arguments are evaluated even with the log off, and
    // AvgRequestTimee throws while this is false.
    IsReady = true;
    Trace(Format("NetMan result: {}", Utilities::ToInt(isOnline_)), Format("respone time: {0}s", seconds),
          Format("avg respone time: {0}s", AvgRequestTimee()));
}

void NetMan::LateUpdate() {
    const bool warn = IsReady && warningWhenOffline && !isOnline_;
    if (warn && !warning_) warning_ = CreateWarning();
    if (warning_) warning_->SetActive(warn);
}

Ref<Node> NetMan::CreateWarning() {
    const Ref<Node> warning = Templates::Instantiate("Overlays/OfflineWarning", node());
    const BoxStyle style = Utilities::CreateSimpleBackgroundBox(kStripColor);

    const Ref<Image> strip = warning->GetComponentInChildren<Image>();
    strip->sprite = style.background;
    strip->node().SetAnchors({0, kStripTop - kStripHeight}, {1, kStripTop});
    strip->node().SetOffsets({}, {});

    const Ref<Text> label = warning->GetComponentInChildren<Text>();
    label->align = style.align;
    // The size is cut to a whole number before the scale is divided out: a height of 1200 gives
    // 30, and a layout scale of 2 makes that 15.
    label->fontSize = std::trunc(Screen::Height() * kFontSize) / Screen::LayoutScale();
    return warning;
}

}  // namespace Vostrel
