#pragma once

#include "content/files/update_files_processor.h"
#include "foundation/time/stopwatch.h"

// Brings the content up to date behind the loading bar: the files that everyone needs, the restaurants on the device,
// the special event's restaurant, and, once the configuration is read, the event popups. No failure stops it.
//     Make<GameUpdateProcessor>(onText, onProgress, onComplete)->Start();
class GameUpdateProcessor : public Object {
public:
    GameUpdateProcessor(Callback<const std::string&> textCallback, Callback<float> progressCallback,
                        Action completeCallback);

    void Start();

private:
    void After(void (GameUpdateProcessor::*phase)());
    void UpdateInfoStartNewPhase(const std::string& titleTerm);
    RemoteFileSystem::UpdateCallbacks CallbacksFor(Callback<bool> onPhaseEnd) const;
    void UpdateLoadingFiles();
    void UpdateRestaurants();
    void UpdateSpecialEvent();
    void OnSpecialEventUpdated(bool isSuccess);
    void UpdateEventPopups();
    void Finish();

    const Callback<const std::string&> onUpdateText;
    const Callback<float> onUpdatePercentProgress;
    const Action onComplete;
    ::Stopwatch stopWatch;
};
