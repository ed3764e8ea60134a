#pragma once

#include "engine/engine.h"

// One run over a list of files, in two phases: each is downloaded into a temporary folder, and after the last they are
// installed in order, each followed by its version. Made with `Make`, it keeps itself for as long as it has work.
class DownloadRun : public Object {
public:
    struct Listeners {
        // Whether every file was installed.
        Callback<bool> onComplete;
        Callback<float> onProgress;
        // The number of files finished, and the total.
        Callback<int, int> onCompleteOne;
    };

    void Run();

protected:
    // What installing needs to know of a file, whichever format its record has.
    struct File {
        std::string id;
        std::string folder;
        std::string name;
        // The old economy's variant, which is installed with it; mostly empty.
        std::string variantName;
        bool isZip = false;
        int groupId = 0;

        std::string TempPath(const std::string& fileName) const;
        std::string TargetPath(const std::string& fileName) const;
    };

    DownloadRun(int fileCount, Listeners runListeners);

    virtual bool IsListValid() const = 0;
    virtual File Describe(int index) const = 0;
    // Ends in FileDone or GiveUp.
    virtual void StartFile(int index) = 0;
    virtual void StoreVersions(int index) = 0;

    // Downloads the current file, or its variant, and checks it. Reports (is good, is not worth another mirror).
    void Fetch(const std::string& url, const std::string& fileName, const std::string& hash,
               Callback<bool, bool> onResult);
    // Lifts a failure of the current file's group, which would otherwise refuse every retry.
    void ForgetGroupFailure();
    void FileDone();
    void GiveUp();

private:
    void NextDownload();
    void Progress(float progress) const;
    bool HasGroupFailed(const File& file) const { return failedGroups.contains(file.groupId); }
    void ApplyFrom(int first);
    bool MoveIntoPlace(const File& file);
    void Extract(int index, const File& file);

    const Listeners listeners;
    const int countFileNeedDownload;
    int countFileDownloaded = 0;
    File current;
    std::set<std::string> givenUp;
    std::set<int> failedGroups;
    bool isError = false;
};
