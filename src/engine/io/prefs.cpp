#include "engine/io/prefs.h"

#include <sys/file.h>

#include <bit>
#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/file_descriptor.h"
#include "engine/io/prefs_database.h"

namespace engine::Prefs {
namespace {

constexpr double kRetrySeconds = 1;

// The open save: the lock on its folder, its database, and how writing to it has gone.
class Storage {
public:
    Storage() : folderLock_(Files::DataFolder(), O_RDONLY | O_DIRECTORY), file_(Files::DataPath("prefs.db")) {
        if (folderLock_ && ::flock(folderLock_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw IoError(Format("Another copy of the game is already running on {}", Files::DataFolder()));
        }
    }

    PrefValues Load() {
        try {
            return database_.emplace(file_, PrefsDatabase::Mode::ReadWrite).Load();
        } catch (const PrefsDatabase::Damaged& error) {
            SetAside(error);
            return {};
        } catch (const IoError&) {
            database_.reset();
            return Files::Exists(file_) ? LoadReadOnly() : PrefValues();
        }
    }

    void ReportSetAside() {
        if (!setAsideAs_.empty()) Troubled().Raise(Trouble::SetAside, std::exchange(setAsideAs_, {}));
    }

    bool IsWaitingToRetry() const { return failedAt_ && Clock::RealTime() < *failedAt_ + kRetrySeconds; }

    bool Store(const PrefValues& values, const std::set<std::string>& changed) {
        try {
            if (mustNotWrite_) throw IoError("the file could not be opened for writing");
            if (!database_) database_.emplace(file_, PrefsDatabase::Mode::ReadWrite);
            database_->Store(values, changed);
            failedAt_.reset();
            return true;
        } catch (const IoError& error) {
            if (!std::exchange(failedAt_, Clock::RealTime())) {
                Log::Error(Format("Cannot save {}: {}", file_, error.what()));
                Troubled().Raise(Trouble::CannotWrite, file_);
            }
            return false;
        }
    }

private:
    PrefValues LoadReadOnly() {
        try {
            PrefValues values = PrefsDatabase(file_, PrefsDatabase::Mode::ReadOnly).Load();
            // These values may lack the last commits, so nothing built on them goes back into the file.
            mustNotWrite_ = true;
            return values;
        } catch (const IoError& error) {
            SetAside(error);
            return {};
        }
    }

    void SetAside(const IoError& reason) {
        Log::Error(Format("Cannot read {}: {}", file_, reason.what()));
        database_.reset();
        int number = 1;
        do {
            setAsideAs_ = Format("{}.unreadable-{}", file_, number++);
        } while (Files::Exists(setAsideAs_));
        try {
            if (Files::Exists(file_ + "-wal")) Files::Move(file_ + "-wal", setAsideAs_ + "-wal");
            Files::Move(file_, setAsideAs_);
        } catch (const IoError&) {
            setAsideAs_ = file_;
            mustNotWrite_ = true;
        }
    }

    FileDescriptor folderLock_;
    std::string file_;
    std::optional<PrefsDatabase> database_;
    std::string setAsideAs_;
    std::optional<double> failedAt_;
    bool mustNotWrite_ = false;
};

struct State {
    PrefValues values;
    std::set<std::string> changed;
    std::optional<Storage> storage;
    std::unique_ptr<FileDescriptor> journal;
};

State& Current() {
    static State state;
    return state;
}

template <class T>
const T* Find(std::string_view key) {
    const auto entry = Current().values.find(key);
    return entry == Current().values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T, class Given>
void Set(std::string_view key, Given value) {
    if (const T* stored = Find<T>(key); stored && *stored == value) return;
    Current().values.insert_or_assign(std::string(key), T(value));
    Current().changed.emplace(key);
}

// FNV-1a, which is the same in every build.
class Hash {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) value_ = (value_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        value_ = (value_ ^ 0xff) * 0x100000001b3;
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

// One write, so that a kill leaves a whole line or a torn last one, which readers skip.
void WriteJournal(const std::string& line) {
    if (const auto& journal = Current().journal) {
        if (::write(journal->Get(), line.data(), line.size()) < 0) Log::Warning("Cannot write the journal");
    }
}

void StoreChanges() {
    State& state = Current();
    if (state.changed.empty()) return;
    if (state.journal && state.storage) {
        Json line = Json::MakeObject();
        line["frame"] = Clock::FrameCount();
        line["digest"] = Digest();
        Json& changed = line["changed"] = Json::MakeObject();
        for (const std::string& key : state.changed) {
            const auto entry = state.values.find(key);
            changed[key] =
                entry == state.values.end() ? Json() : std::visit([](auto v) { return Json(v); }, entry->second);
        }
        WriteJournal(line.Write() + "\n");
    }
    if (!state.storage || state.storage->Store(state.values, state.changed)) state.changed.clear();
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) == 1;
}

void SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool HasKey(std::string_view key) {
    return Current().values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (Current().values.erase(std::string(key)) > 0) Current().changed.emplace(key);
}

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Current().values) keys.push_back(key);
    return keys;
}

std::string Describe(std::string_view key) {
    if (const int* value = Find<int>(key)) return Strings::ToString(*value);
    if (const float* value = Find<float>(key)) return Strings::ToString(*value);
    return GetString(key);
}

void Open() {
    Close();
    Current().values = Current().storage.emplace().Load();
    Json line = Json::MakeObject();
    line["open"] = Digest();
    WriteJournal(line.Write() + "\n");
}

void Commit() {
    std::optional<Storage>& storage = Current().storage;
    if (storage) storage->ReportSetAside();
    if (!storage || !storage->IsWaitingToRetry()) StoreChanges();
}

void Close() {
    StoreChanges();
    Current().storage.reset();
    Current().values.clear();
    Current().changed.clear();
}

Event<Trouble, const std::string&>& Troubled() {
    static Event<Trouble, const std::string&> event;
    return event;
}

void SetJournal(const std::string& file) {
    Current().journal.reset();
    if (file.empty()) return;
    Current().journal = std::make_unique<FileDescriptor>(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!*Current().journal) throw IoError(Format("Cannot open the journal {}", file));
}

std::string Digest() {
    Hash hash;
    for (const auto& [key, value] : Current().values) {
        hash.Add(key);
        hash.Add(std::to_string(value.index()));
        if (const float* number = std::get_if<float>(&value)) {
            hash.Add(std::to_string(std::bit_cast<std::uint32_t>(*number)));
        } else {
            hash.Add(Describe(key));
        }
    }
    return Format("{:016x}", hash.Value());
}

}  // namespace engine::Prefs
