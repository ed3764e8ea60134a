#pragma once

#include "content/files/remote_file_metas.h"
#include "foundation/time/stopwatch.h"

namespace RemoteFileSystem {

class FileService;

// Who is told how an update goes. Any of them may be empty.
struct UpdateCallbacks {
    Callback<const std::string&> onUpdateText;
    Callback<float> onUpdatePercentProgress;
    Callback<bool> onUpdateFileComplete;
    // Gets the action that retries a file which the game cannot do without. The update waits for it.
    Callback<Action> onFileRequireError;
};

// Brings one set of files up to date, once. Made with `Make`, it keeps itself until it has finished.
class UpdateFilesProcessor : public Object {
public:
    // The running file's own progress, or the share of the files that is done.
    enum class TypeProgress { EachFile = 0, TotalFile = 1 };

    virtual void Run() = 0;

    void Subscribe(UpdateCallbacks newCallbacks) { callbacks = std::move(newCallbacks); }
    void Unsubscribe(bool ignoreComplete);
    // -1 before the start.
    float GetCurrentProgressCached() const { return currentProgressCached; }
    void ResetCounter() { countDownloadedFile = totalNeedDownloadFile = 0; }

protected:
    UpdateFilesProcessor(UpdateCallbacks initialCallbacks, TypeProgress progressType);

    virtual void OnUpdateFileComplete(bool isSuccess) = 0;

    void UpdateInfoStartNewPhase(const std::string& titleTerm);
    // Takes packs in place of the files where it can.
    void DownloadNewFile(RemoteFileList files);
    void ShowOutcome(bool isSuccess);
    std::int64_t ElapsedMilliseconds() const;
    void Finish(bool isSuccess);

    FileService* const fileService;

private:
    void RefreshText() const;
    void ReportProgress(float progress);
    void OnUpdatePercentProcess(float progress);
    void OnDownloadCompleteOnce(int done, int total);

    UpdateCallbacks callbacks;
    TypeProgress typeProgress;
    int countDownloadedFile = 0;
    int totalNeedDownloadFile = 0;
    std::string titlePhase;
    float currentProgressCached = -1;
    ::Stopwatch stopWatch;
};

// Updates the files that every player needs.
class UpdateFilesInLoadingProcessor final : public UpdateFilesProcessor {
public:
    explicit UpdateFilesInLoadingProcessor(UpdateCallbacks initialCallbacks);
    void Run() override;

private:
    void FindAndDownload();
    void OnUpdateFileComplete(bool isSuccess) override;
};

// Updates one restaurant, and then stores `version` as its version.
class UpdateFilesRestaurantProcessor final : public UpdateFilesProcessor {
public:
    UpdateFilesRestaurantProcessor(UpdateCallbacks initialCallbacks, int id, int version, TypeProgress progressType);
    void Run() override;

private:
    void OnUpdateFileComplete(bool isSuccess) override;

    const int restaurantId;
    const int restaurantVersion;
};

// Updates several restaurants as one list, which a single pack may carry.
class UpdateFileRestaurantsByPackProcessor final : public UpdateFilesProcessor {
public:
    UpdateFileRestaurantsByPackProcessor(UpdateCallbacks initialCallbacks,
                                         std::vector<RemoteRestaurantMeta> restaurants, TypeProgress progressType);
    void Run() override;

private:
    void OnUpdateFileComplete(bool isSuccess) override;

    const std::vector<RemoteRestaurantMeta> restaurantMetas;
};

// Updates restaurants one after another, and passes over those that fail: it always completes with true.
class UpdateFilesRestaurantsProcessor final : public Object {
public:
    UpdateFilesRestaurantsProcessor(UpdateCallbacks chainCallbacks, std::vector<RemoteRestaurantMeta> restaurants,
                                    UpdateFilesProcessor::TypeProgress progressType);
    void Run();

private:
    const UpdateCallbacks callbacks;
    std::vector<RemoteRestaurantMeta> restaurantMetas;
    const UpdateFilesProcessor::TypeProgress typeProgress;
};

}  // namespace RemoteFileSystem
