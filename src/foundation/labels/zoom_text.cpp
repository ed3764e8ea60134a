/*
 * Shows prefix, number and suffix in a label. Zoom puts the new number in at once, without
 * counting through the values between, and needs an earlier Setup. Stop ends the running state and
 * restores the font size read in the constructor.
 */
#include "foundation/labels/zoom_text.h"

#include "foundation/diagnostics/exception_man.h"

namespace Vostrel {

ZoomText::ZoomText(Ref<Text> text) : text_(text) {
    if (!text) throw ExceptionMan::GetException("text is null");
    originFontSize_ = text->fontSize;
}

void ZoomText::Setup(int start, int step, std::string prefix, std::string subfix) {
    if (running_) Log::Error("is running, cant setup now");
    Stop();
    To = start_ = start;
    step_ = step;
    prefix_ = std::move(prefix);
    subfix_ = std::move(subfix);
    SetText(CurrentText());
    setuped_ = true;
}

void ZoomText::Zoom(int to) {
    if (!setuped_) return Log::Error("not setup yet");
    if (to == start_) return;
    // The sign of the step must agree with the direction: from 5 to 8 needs a step of at least 1,
    // from 5 to 3 a negative one, and 0 refuses both.
    if (to > start_ ? step_ < 1 : step_ >= 0) return Log::Error("param invalids");
    Stop();
    To = start_ = to;
    SetText(CurrentText());
    running_ = true;
}

void ZoomText::Stop() {
    if (std::exchange(running_, false) && text_) text_->fontSize = originFontSize_;
}

void ZoomText::OnLevelComplete() {
    Stop();
    SetText(EndText());
}

void ZoomText::SetText(std::string stringText) {
    if (text_) text_->SetText(std::move(stringText));
}

std::string ZoomText::CurrentText() const {
    return Format("{0}{1}{2}", prefix_, start_, subfix_);
}

std::string ZoomText::EndText() const {
    return Format("{0}{1}{2}", prefix_, To, subfix_);
}

}  // namespace Vostrel
