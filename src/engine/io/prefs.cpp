#include "engine/io/prefs.h"

#include <sys/file.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "engine/core/clock.h"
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

void StoreChanges() {
    State& state = Current();
    if (state.changed.empty()) return;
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

}  // namespace engine::Prefs
