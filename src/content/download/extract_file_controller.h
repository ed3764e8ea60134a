#pragma once

#include "foundation/singletons/singleton.h"

class ZipUtil {
public:
    // Throws for a damaged archive, and for one with an entry that would leave the folder.
    static void Unzip(const std::string& zipFilePath, const std::string& location);
};

// Unpacks downloaded archives at the end of the frame.
class ExtractFileController : public Singleton<ExtractFileController> {
    COMPONENT(ExtractFileController, Singleton<ExtractFileController>);

    // The archive lies in `destinationFolder`, below the data folder, and is left there. `folderName` is for the log.
    void StartUnzip(const std::string& fileName, const std::string& folderName, const std::string& destinationFolder,
                    Callback<bool> onFinish);
};
