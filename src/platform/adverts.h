#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "platform/service.h"

namespace platform {

enum class AdKind { Rewarded, Interstitial };

// One advert seen, as the network bills it.
struct AdImpression {
    std::string network;
    std::string instance;
    std::string unit;
    double revenue = 0;
};

// Who the player is, for the network's own targeting.
struct AdSegment {
    bool paying = false;
    double purchaseTotal = 0;
    std::vector<std::pair<std::string, std::string>> custom;
};

// What the advert network reports, always in a later frame than the call that caused it. A rewarded advert reports
// its reward and its close separately, in either order.
struct AdListener {
    engine::Callback<AdKind> onReady;
    engine::Callback<AdKind> onLoadFailed;
    engine::Callback<AdKind> onOpened;
    engine::Callback<AdKind> onRewarded;
    engine::Callback<AdKind> onClosed;
    engine::Callback<AdKind, int> onShowFailed;
    engine::Callback<const std::vector<AdImpression>&> onImpressions;
    // The network's own offer wall: credits come as named texts, "credits" among them.
    engine::Callback<const std::vector<std::pair<std::string, std::string>>&> onOfferWallCredited;
    engine::Action onOfferWallClosed;
};

// Rewarded and full-screen adverts. The desktop form plays an advert of its own in a window that the game presents:
// nothing is fetched and nobody is paid. The settings "simulated_ads_ready" (false: no advert is ever ready) and
// "simulated_ads_show_fails" (true: every show fails) try the roads of a network that has nothing to give.
class Adverts : public Service<Adverts> {
public:
    virtual void Start(std::string_view appKey, std::string_view userId, AdListener listener) = 0;
    virtual void Load(AdKind kind) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual bool IsCapped(AdKind kind, std::string_view placement) const = 0;
    virtual void Show(AdKind kind, std::string_view placement) = 0;
    virtual void SetSegment(const AdSegment& segment) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual bool IsOfferWallAvailable() const = 0;
    virtual void ShowOfferWall() = 0;
    virtual void RequestOfferWallCredits() = 0;

    static std::unique_ptr<Adverts> MakeDesktop();
};

// What the desktop forms put on screen. The game installs the presenters; until then a show waits.
namespace SimulatedAdverts {

struct Advert {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    // How long it plays before it may be closed.
    float seconds = 5;
};

// Given the advert, `played` (call when it has run its time) and `closed` (when the player closes it, early or
// not). Each is called once.
using Presenter = engine::Callback<const Advert&, engine::Action, engine::Action>;
void SetPresenter(Presenter presenter);
void Present(const Advert& advert, engine::Action played, engine::Action closed);

// A task of an offer wall and the credits it pays.
struct WallTask {
    std::string title;
    int credits = 0;
};
// Given the tasks, `done` (call with the credits of each task as it is done) and `closed` (once).
using WallPresenter = engine::Callback<const std::vector<WallTask>&, engine::Callback<int>, engine::Action>;
void SetWallPresenter(WallPresenter presenter);
void PresentWall(const std::vector<WallTask>& tasks, engine::Callback<int> done, engine::Action closed);

// What the next advert does without the player's taps, for scripts: play it out and close it, or close it at once.
enum class Answer { Player, Watch, Skip };
void Preset(Answer answer);
// Taken once by the window that opens next.
Answer TakePreset();
// Overrides the settings from now on.
void SetReady(bool ready);
void SetShowFails(bool fails);
bool IsReady();
bool ShowFails();

}  // namespace SimulatedAdverts
}  // namespace platform
