#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The one controller of a screen, which goes with its scene; the newest takes over from an older one. With
// `IsPersistence` it outlives the scene instead, and the oldest stays.
// A controller with an Awake or OnDestroy of its own calls the base's too.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() { return instance_; }

    void ListFields(FieldList& list) override { list.Add("IsPersistence", {IsPersistence}); }

    bool IsPersistence = false;

protected:
    void Awake() override {
        (void)atLaunch;
        if (IsPersistence && instance_ && instance_.Get() != this) {
            Destroy(node());
            return;
        }
        instance_ = static_cast<T*>(this);
        if (IsPersistence) Scenes::Persist(node());
    }

    void OnDestroy() override {
        if (instance_.Get() == this) instance_ = nullptr;
    }

private:
    static inline Ref<T> instance_;
    // A template's static is made only where it is named, so Awake, which sets the instance, names it.
    static inline const engine::FreshStart::Keep atLaunch{instance_};
};
