#pragma once

#include "foundation/singletons/singleton_persistent.h"

// The loading scene's progress bar.
class DownloadController : public SingletonPersistent<DownloadController> {
    COMPONENT(DownloadController, SingletonPersistent<DownloadController>);

    void ShowProgressBar(const std::string& text);
    void UpdateProgressBarText(const std::string& text);
    // From 0 to 1.
    void UpdateProgressBarProgress(float progressPercent);
    // From 0 to 100.
    void UpdateTextProgressInner(int progress);
    float GetCurrentProcessValue() const;

    Ref<Image> imgProcess;
    Ref<Node> processBar;
    // The step's text, and the percentage.
    Ref<Text> txtPercent;
    Ref<Text> txtPercentInner;
    // Rises with the fill, from the first height to the second.
    Ref<Node> waterAnimation;
    float startWaterAnim = 0;
    float endWaterAnim = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void RefreshBar();

    float currentProgress = 0;
    std::string currentText;
};
