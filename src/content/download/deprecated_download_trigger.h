#pragma once

#include "content/download/download_run.h"
#include "content/download/file_configure.h"

// Downloads files of the format that came before the manifest, each from its one address.
class DeprecatedDownloadTrigger final : public DownloadRun {
public:
    DeprecatedDownloadTrigger(FileConfigures files, Listeners runListeners);

private:
    bool IsListValid() const override;
    File Describe(int index) const override;
    void StartFile(int index) override;
    void StoreVersions(int index) override;

    const FileConfigures::value_type& Entry(int index) const { return *(listFileDown.begin() + index); }
    void OnAttemptFailed(int index);

    const FileConfigures listFileDown;
};
