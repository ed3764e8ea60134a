#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/io/files.h"

// How the desktop forms keep things in the data folder. None of it throws: a service must not stop the game.
namespace platform {

// A small JSON object of texts. A missing or damaged file reads as an empty one.
class StateFile {
public:
    explicit StateFile(std::string_view name, engine::Files::Access access = engine::Files::Access::Normal);

    // Empty when absent.
    std::string Get(std::string_view key) const;
    // An empty value removes the key.
    void Set(std::string_view key, std::string_view value);
    // Returns the stored value, which the first call makes up.
    std::string GetOrCreateId(std::string_view key);
    // Members that are not texts are kept as their JSON.
    void ReplaceAll(const engine::Json& object);

private:
    void Assign(const engine::Json& object);
    void Save() const;

    std::string path_;
    engine::Files::Access access_;
    engine::Json values_;
};

// A file of timed JSON lines. When full it becomes "<name>.old", so it never takes more than twice its limit.
class Journal {
public:
    static constexpr int64_t kMaxBytes = 1 << 20;

    explicit Journal(std::string_view name) : path_(engine::Files::DataPath(name)) {}

    void Add(engine::Json entry);

private:
    std::string path_;
    bool failing_ = false;
};

}  // namespace platform
