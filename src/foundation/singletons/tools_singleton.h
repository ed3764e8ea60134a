#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace Qavi::Tools {

// A scene's one helper of its kind: while the first lives, any other destroys itself.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() { return instance_; }

    void ListFields(FieldList& list) override { list.Add("IsDontDestroyOnLoad", {IsDontDestroyOnLoad}); }

    bool IsDontDestroyOnLoad = false;

protected:
    void Awake() override {
        (void)atLaunch;
        if (instance_) {
            Destroy(node());
            return;
        }
        instance_ = static_cast<T*>(this);
        if (IsDontDestroyOnLoad) Scenes::Persist(node());
    }

    void OnDestroy() override {
        if (instance_.Get() == this) instance_ = nullptr;
    }

private:
    static inline Ref<T> instance_;
    // A template's static is made only where it is named, so Awake, which sets the instance, names it.
    static inline const engine::FreshStart::Keep atLaunch{instance_};
};

}  // namespace Qavi::Tools
