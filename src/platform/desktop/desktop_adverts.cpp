/*
 * Stands in for an advert network by handing each advert to the presenter and passing what happens
 * there to the game's listener. A kind has to be loaded before it can be shown, and showing it
 * uses up the load. Load results, failed shows and the opening go through Later, while the reward
 * and the close come from the presenter's callbacks. Starts, shows, closes, segments and wall
 * credits are also written to a journal.
 */
#include <array>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/settings.h"
#include "platform/adverts.h"
#include "platform/desktop/later.h"
#include "platform/desktop/storage.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kShowFailedCode = 509;
constexpr std::string_view kNetwork = "simulated";

// The wall's own tasks, paid in whole credits.
const std::vector<SimulatedAdverts::WallTask> kTasks = {
    {"Answer a short survey about snacks", 5},
    {"Watch a trailer for a cooking show", 10},
    {"Reach level 10 in a partner game", 30},
};

std::string_view KindName(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewardedvideo" : "interstitial";
}

class DesktopAdverts final : public Adverts, public Object {
public:
    void Start(std::string_view appKey, std::string_view userId, AdListener listener) override {
        listener_ = std::move(listener);
        // The journal records only whether a key was given, not the key.
        journal_.Add({{"start", appKey.empty() ? "(no app key)" : "(app key set)"}, {"user_id", userId}});
    }

    void Load(AdKind kind) override {
        Later(this, [this, kind] {
            // Readiness is checked when the delayed call runs, so a SetReady made after Load still
            // counts.
            if (!SimulatedAdverts::IsReady()) return listener_.onLoadFailed(kind);
            loaded_[Index(kind)] = true;
            listener_.onReady(kind);
        });
    }

    bool IsReady(AdKind kind) const override { return loaded_[Index(kind)] && SimulatedAdverts::IsReady(); }

    // The simulation paces nothing; the game's own rules decide.
    bool IsCapped(AdKind, std::string_view) const override { return false; }

    void Show(AdKind kind, std::string_view placement) override {
        // A failed show returns before the loaded mark is cleared, so the same advert can be tried
        // again without another Load.
        if (!IsReady(kind) || SimulatedAdverts::ShowFails()) {
            Later(this, [this, kind] { listener_.onShowFailed(kind, kShowFailedCode); });
            return;
        }
        loaded_[Index(kind)] = false;
        // Shared by the two callbacks below, which outlive this call: the close has to know
        // whether the advert ran its time.
        const auto played = std::make_shared<bool>(false);
        const SimulatedAdverts::Advert advert{kind, std::string(placement),
                                              static_cast<float>(Settings::GetInt("simulated_ad_seconds"))};
        journal_.Add({{"show", KindName(kind)}, {"placement", placement}});
        SimulatedAdverts::Present(
            advert,
            [this, kind, played] {
                *played = true;
                // The setting picks which callback pays, so the game can be tried with the reward
                // before or after the close. An advert closed early pays nothing in either case.
                if (kind == AdKind::Rewarded && !RewardAfterClose()) listener_.onRewarded(kind);
            },
            [this, kind, played, placement = std::string(placement)] {
                listener_.onClosed(kind);
                if (*played && kind == AdKind::Rewarded && RewardAfterClose()) listener_.onRewarded(kind);
                journal_.Add({{"closed", KindName(kind)}, {"placement", placement}, {"played", *played}});
                // Reported at every close, even an early one, with the placement as the instance
                // and a revenue of 0.
                listener_.onImpressions({{std::string(kNetwork), placement, std::string(KindName(kind)), 0.0}});
            });
        Later(this, [this, kind] { listener_.onOpened(kind); });
    }

    void SetSegment(const AdSegment& segment) override {
        Json custom = Json::MakeObject();
        for (const auto& [name, value] : segment.custom) custom[name] = value;
        journal_.Add({{"segment", custom}, {"paying", segment.paying}});
    }

    void SetPaused(bool) override {}

    bool IsOfferWallAvailable() const override { return SimulatedAdverts::IsReady(); }

    void ShowOfferWall() override {
        SimulatedAdverts::PresentWall(
            kTasks,
            [this](int credits) {
                journal_.Add({{"offer_wall_credit", credits}});
                // Each task is credited by itself, so the snack survey sends "credits" with "5".
                listener_.onOfferWallCredited({{"credits", std::to_string(credits)}});
            },
            [this] { listener_.onOfferWallClosed(); });
    }

    // Nothing is left to ask for, as credits are reported the moment a task is done.
    void RequestOfferWallCredits() override {}

private:
    // Every kind but Rewarded shares slot 1, so a new kind needs its own slot here and in loaded_.
    static size_t Index(AdKind kind) { return kind == AdKind::Rewarded ? 0 : 1; }
    static bool RewardAfterClose() { return Settings::GetBool("simulated_ads_reward_after_close"); }

    AdListener listener_;
    std::array<bool, 2> loaded_{};
    Journal journal_{"adverts.jsonl"};
};

}  // namespace

std::unique_ptr<Adverts> Adverts::MakeDesktop() {
    return std::make_unique<DesktopAdverts>();
}

}  // namespace platform
