#pragma once

#include "engine/engine.h"

// Finds a content file by its id: the downloaded copy when one is installed, and else the one shipped with the game.
class FileService {
public:
    // Both decipher and parse a data file, and give null when that fails.
    template <class T>
    static std::shared_ptr<T> LoadJsonFile(const std::string& id) {
        std::shared_ptr<T> record;
        ReadJsonFile(id, record);
        return record;
    }
    template <class T>
    static std::shared_ptr<T> LoadJsonFileInBuild(const std::string& id) {
        std::shared_ptr<T> record;
        ReadJsonFileInBuild(id, record);
        return record;
    }

private:
    static void ReadJsonFile(const std::string& id, Field record);
    static void ReadJsonFileInBuild(const std::string& id, Field record);
};
