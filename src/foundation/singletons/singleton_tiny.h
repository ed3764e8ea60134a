#pragma once

#include "engine/engine.h"

// A manager that is in no scene: made on first use, and there for the rest of the run.
template <class T>
class SingletonTiny : public Object {
public:
    static T* Instance() {
        // Never deleted, so that nothing can find it gone while the program ends.
        static T* const instance = new T();
        return instance;
    }
};
