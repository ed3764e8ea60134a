#pragma once

#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent.h"

namespace Vostrel {

// Reports the screen's ratio when its size changes. The first frame counts as a change.
class ScreenSizeManager : public SingletonPersistent<ScreenSizeManager> {
    COMPONENT(ScreenSizeManager, SingletonPersistent<ScreenSizeManager>);

    // Width over height, to two decimals.
    static double Ratio();
    static void SetRatio(double ratio) { ratio_ = ratio; }
    static void Dispose() { OnChanged.Clear(); }

    // Holds a handler once, however often it is added.
    struct ChangedEvent : Event<double> {
        template <class... Listener>
        void Add(const Listener&... listener) {
            Remove(listener...);
            Event::Add(listener...);
        }
    };

    static inline ChangedEvent OnChanged;
    bool destroyAfterFirstChange = true;

protected:
    void Update() override;

private:
    static inline std::optional<double> ratio_;
    static inline const engine::FreshStart::Keep atLaunch{OnChanged, ratio_};
    Vec2 currentSize_;
};

}  // namespace Vostrel
