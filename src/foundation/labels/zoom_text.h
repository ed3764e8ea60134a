#pragma once

#include "engine/engine.h"

namespace Vostrel {

// A label of the form prefix, number, suffix, such as a goal's "12/40", whose number moves one way only.
class ZoomText {
public:
    // Throws without a label.
    explicit ZoomText(Ref<Text> text);

    // Only the sign of `step` matters: it says which way the number may go.
    void Setup(int start, int step, std::string prefix, std::string subfix);
    void Zoom(int to);
    void Stop();
    void OnLevelComplete();
    void SetText(std::string stringText);

    // From a Zoom until something stops it.
    bool IsRunning() const { return running_; }
    std::string CurrentText() const;
    std::string EndText() const;

    int To = 0;

private:
    Ref<Text> text_;
    float originFontSize_ = 0;
    bool setuped_ = false;
    bool running_ = false;
    int start_ = 0;
    int step_ = 0;
    std::string prefix_;
    std::string subfix_;
};

}  // namespace Vostrel
