/*
 * Keeps the preferences in memory and writes the changed ones to prefs.db on Commit and Close.
 * Setters and DeleteKey call WillChange, which collects the keys and old hashes from which
 * StoreChanges works out the next SaveState; that is adopted once Storage has stored it. Storage
 * holds the folder lock, the database and its daily copies. For a damaged file it prepares a
 * replacement, writes a recovery note and then moves files, so the next Load can finish after a
 * kill. The news waits in told_ until a Commit raises Troubled. Without Open, the values live in
 * memory alone.
 */
#include "engine/io/prefs.h"

#include <sys/file.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/fresh_start.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/file_descriptor.h"
#include "engine/io/prefs_database.h"

namespace engine::Prefs {
namespace {

// After a failed store, Commit leaves the changes in memory until this much time has passed.
constexpr double kRetrySeconds = 1;
constexpr int kBackupsKept = 3;

// What a recovery did, written before it moves any file, so that a kill in the middle of one is finished by the next
// start and still told.
struct Recovery {
    // The number of a Trouble. It is read back by a later run, so renumbering that enum would
    // change what an existing note says.
    int trouble = 0;
    // Where the damaged file goes. FinishRecovery treats a note with an empty name as no note.
    std::string setAsideAs;
    // When the restored copy was saved; 0 if no copy was restored.
    std::int64_t restoredTicks = 0;
    FIELDS(trouble, setAsideAs, restoredTicks);
};

// A torn or foreign note gives false instead of an exception, and the caller then discards it.
bool ReadRecovery(const std::string& text, Recovery& recovery) {
    try {
        recovery = ParseJson<Recovery>(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A good copy of the save.
struct Backup {
    std::string file;
    PrefsDatabase::Contents contents;
};

// The open save: the lock on its folder, its database, its copies, and how writing to it has gone.
class Storage {
public:
    Storage() : folderLock_(Files::DataFolder(), O_RDONLY | O_DIRECTORY), file_(Files::DataPath("prefs.db")) {
        // Only a lock held elsewhere stops the game. A folder that cannot be opened, or a file
        // system without such locks, lets it go on.
        if (folderLock_ && ::flock(folderLock_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw FolderInUse(Format("Another copy of the game is already running on {}", Files::DataFolder()));
        }
    }

    PrefsDatabase::Contents Load() {
        try {
            // Comes before opening the save: a killed run may have moved the damaged file away
            // while the replacement still waits under its own name.
            FinishRecovery();
        } catch (const IoError& error) {
            // What is left damaged in place shows again below, and is handled there.
            Log::Error(Format("Cannot finish the recovery of {}: {}", file_, error.what()));
        }
        try {
            PrefsDatabase::Contents contents = database_.emplace(file_, PrefsDatabase::Mode::ReadWrite).Load();
            // An empty save is not copied. newestBackup_ then stays empty, so the first successful
            // Store makes the copy.
            if (!contents.values.empty()) BackUp();
            return contents;
        } catch (const PrefsDatabase::Repairable& error) {
            // This error carries the values it could read, so they go into a new file first; a
            // copy, which may be older, is used only if that fails.
            if (Rewrite(error.contents.values, error.contents.state, error)) return error.contents;
            return Recover(error);
        } catch (const PrefsDatabase::Damaged& error) {
            return Recover(error);
        } catch (const IoError&) {
            database_.reset();
            // With no file at all the game starts empty, and Store tries to open the database
            // again. An existing file that cannot be opened for writing is read without being
            // changed.
            return Files::Exists(file_) ? LoadReadOnly() : PrefsDatabase::Contents();
        }
    }

    void ReportTrouble() {
        if (!told_) return;
        // told_ is emptied before the event, so a handler that commits does not raise it again.
        // restoredTicks_ is set first as well, so a handler can already ask for it.
        const Recovery recovery = *std::exchange(told_, std::nullopt);
        restoredTicks_ = recovery.restoredTicks;
        Troubled().Raise(static_cast<Trouble>(recovery.trouble), recovery.setAsideAs);
        try {
            // The note goes last: if the game is killed before this, the next start tells the
            // player's side again.
            Files::Delete(RecoveryFile());
        } catch (const IoError& error) {
            Log::Warning(error.what());
        }
    }

    std::int64_t RestoredTicks() const { return restoredTicks_; }

    bool IsWaitingToRetry() const { return failedAt_ && Clock::RealTime() < *failedAt_ + kRetrySeconds; }

    // Says whether the changes reached the file. On false the caller must keep its changes for
    // another try.
    bool Store(const PrefValues& values, const std::set<std::string>& changed, const SaveState& state) {
        try {
            // Thrown into the handler below, so a save that must not be written takes the same
            // path as a failed write.
            if (mustNotWrite_) throw IoError("the file could not be opened for writing");
            // The database is closed after a failed opening or rewrite; this gives it another
            // chance at the next store.
            if (!database_) database_.emplace(file_, PrefsDatabase::Mode::ReadWrite);
            database_->Store(values, changed, state);
        } catch (const PrefsDatabase::Damaged& error) {
            // Checked now, because Rewrite closes the database.
            const std::string found = database_ ? database_->CheckIntegrity() : std::string("not open");
            if (!Rewrite(values, state, IoError(Format("{} (SQLite's check: {})", error.what(), found)))) {
                return Failed(error);
            }
        } catch (const IoError& error) {
            return Failed(error);
        }
        failedAt_.reset();
        // The name holds the UTC day, so the first store after midnight makes a new copy.
        if (BackupName() != newestBackup_) BackUp();
        return true;
    }

private:
    std::string RecoveryFile() const { return file_ + ".recovery"; }
    std::string Replacement() const { return file_ + ".replacement"; }
    // One copy a day: a later one of the same day replaces it.
    std::string BackupName() const { return Format("{}.backup-{}", file_, DateTime::UtcNow().ToString("yyyyMMdd")); }

    std::vector<std::string> Backups() const {
        const std::string prefix = file_ + ".backup-";
        std::vector<std::string> found;
        for (const std::string& file : Files::List(Files::DataFolder())) {
            // The min keeps substr from throwing on names shorter than the prefix. The test for
            // exactly eight digits leaves out a copy's "-wal" file and temporary files.
            const std::string_view day = std::string_view(file).substr(std::min(file.size(), prefix.size()));
            if (file.starts_with(prefix) && day.size() == 8 && day.find_first_not_of("0123456789") == day.npos) {
                found.push_back(file);
            }
        }
        return found;
    }

    // A copy that cannot be made costs only the copy.
    void BackUp() {
        // Noted before the attempt, so a copy that fails is not tried again at each store but
        // under the next day's name.
        newestBackup_ = BackupName();
        try {
            database_->BackUp(newestBackup_);
            std::vector<std::string> backups = Backups();
            // List sorts by name and the names end in the day, so the front is the oldest: of four
            // copies the first goes.
            while (backups.size() > kBackupsKept) {
                Files::Delete(backups.front());
                backups.erase(backups.begin());
            }
        } catch (const IoError& error) {
            Log::Warning(Format("Cannot keep a copy of the save: {}", error.what()));
        }
    }

    // The good copy that the most commits made, whatever the clock said when each was taken.
    std::optional<Backup> NewestGoodBackup() const {
        std::optional<Backup> newest;
        for (const std::string& file : Backups()) {
            PrefsDatabase::Contents contents;
            try {
                contents = PrefsDatabase(file, PrefsDatabase::Mode::ReadOnly).Load();
            } catch (const IoError& error) {
                Log::Warning(Format("The copy {} of the save is unusable: {}", file, error.what()));
                continue;
            }
            // With equal commit counts the copy of the earlier day stays chosen.
            if (!newest || contents.state.commits > newest->contents.state.commits) {
                newest = Backup{file, std::move(contents)};
            }
        }
        return newest;
    }

    // Takes the first free number, so with 1 and 2 on disk the name ends in 3 and no earlier
    // damaged file is overwritten.
    std::string SetAsideName() const {
        std::string name;
        int number = 1;
        do {
            name = Format("{}.unreadable-{}", file_, number++);
        } while (Files::Exists(name));
        return name;
    }

    // Sets the damaged file aside, and puts the newest good copy in its place.
    PrefsDatabase::Contents Recover(const IoError& reason) {
        Log::Error(Format("Cannot read {}: {}", file_, reason.what()));
        if (database_) database_->LeaveAsItIs();
        database_.reset();
        std::optional<Backup> backup = NewestGoodBackup();
        Recovery recovery{static_cast<int>(backup ? Trouble::Restored : Trouble::SetAside), SetAsideName(),
                          backup ? backup->contents.state.savedAtTicks : 0};
        try {
            // The replacement is complete before the note names it. A kill before the note makes
            // the next start discard the replacement; a kill after it makes the next start finish
            // the moves.
            if (backup) Files::Copy(backup->file, Replacement());
            Files::Write(RecoveryFile(), WriteJson(recovery));
            FinishRecovery();
            // Nothing to restore: the game starts empty, and the next Store opens a new file.
            if (!backup) return {};
            return database_.emplace(file_, PrefsDatabase::Mode::ReadWrite).Load();
        } catch (const IoError& error) {
            // The damaged file stays where it is, and nothing built on what replaces it goes into it.
            Log::Error(Format("Cannot replace {}: {}", file_, error.what()));
            database_.reset();
            // From here on Store fails for as long as this Storage lives; the values are just for
            // playing on.
            mustNotWrite_ = true;
            told_ = Recovery{static_cast<int>(Trouble::SetAside), file_, 0};
            if (!backup) return {};
            told_->trouble = static_cast<int>(Trouble::Restored);
            told_->restoredTicks = backup->contents.state.savedAtTicks;
            return std::move(backup->contents);
        }
    }

    // A file that turns out damaged as it is written still has every value in memory: they go into a new file.
    bool Rewrite(const PrefValues& values, const SaveState& state, const IoError& reason) {
        Log::Error(Format("{} is damaged: {}", file_, reason.what()));
        if (database_) database_->LeaveAsItIs();
        database_.reset();
        try {
            // A leftover replacement would be opened as an existing database and mix its records
            // with these.
            Files::Delete(Replacement());
            Files::Delete(Replacement() + "-wal");
            {
                PrefsDatabase fresh(Replacement(), PrefsDatabase::Mode::ReadWrite);
                std::set<std::string> keys;
                // Store is told which keys changed; for a new file that is the whole set.
                for (const auto& [key, value] : values) keys.insert(key);
                fresh.Store(values, keys, state);
                // Proves the new file, and lets closing fold its log in.
                fresh.Load();
            }
            // The inner scope has closed the new database, so it can be renamed. As in Recover,
            // the note precedes the moves.
            Files::Write(RecoveryFile(), WriteJson(Recovery{static_cast<int>(Trouble::Rewritten), SetAsideName(), 0}));
            FinishRecovery();
            database_.emplace(file_, PrefsDatabase::Mode::ReadWrite).Load();
            return true;
        } catch (const IoError& error) {
            Log::Error(Format("Cannot write {} anew: {}", file_, error.what()));
            database_.reset();
            return false;
        }
    }

    // Does what a recovery has left to do: the damaged file and its log go aside, and the replacement takes its place.
    void FinishRecovery() {
        const std::optional<std::string> text = Files::TryRead(RecoveryFile());
        Recovery recovery;
        if (!text || !ReadRecovery(*text, recovery) || recovery.setAsideAs.empty()) {
            // Half made, by a run that was killed before it said what it would do with it.
            for (const std::string& file : {Replacement(), Replacement() + "-wal", RecoveryFile()}) {
                if (Files::Exists(file)) Files::Delete(file);
            }
            return;
        }
        // Moving the replacement is the last step below, so once the note exists, a missing
        // replacement means that step is done or that there was none to move.
        const bool replaced = !Files::Exists(Replacement());
        if (!replaced || recovery.trouble == static_cast<int>(Trouble::SetAside)) {
            if (Files::Exists(file_ + "-wal")) Files::Move(file_ + "-wal", recovery.setAsideAs + "-wal");
            // If the set-aside name exists, an earlier run already moved the damaged file, and
            // what now bears the save's name must stay.
            if (Files::Exists(file_) && !Files::Exists(recovery.setAsideAs)) Files::Move(file_, recovery.setAsideAs);
            if (!replaced) Files::Move(Replacement(), file_);
        }
        told_ = recovery;
    }

    PrefsDatabase::Contents LoadReadOnly() {
        // These values may lack the last commits, so nothing built on them goes back into the file.
        mustNotWrite_ = true;
        try {
            return PrefsDatabase(file_, PrefsDatabase::Mode::ReadOnly).Load();
        } catch (const PrefsDatabase::Repairable& error) {
            return error.contents;
        } catch (const IoError& error) {
            Log::Error(Format("Cannot read {}: {}", file_, error.what()));
            std::optional<Backup> backup = NewestGoodBackup();
            // Nothing is moved and no note is written here, so the trouble names the save itself.
            told_ = Recovery{static_cast<int>(backup ? Trouble::Restored : Trouble::SetAside), file_,
                             backup ? backup->contents.state.savedAtTicks : 0};
            return backup ? std::move(backup->contents) : PrefsDatabase::Contents();
        }
    }

    bool Failed(const IoError& error) {
        // exchange hands back the earlier time, so only the first of a run of failures is logged
        // and raised; later ones just restart the wait. A successful Store clears the time.
        if (!std::exchange(failedAt_, Clock::RealTime())) {
            Log::Error(Format("Cannot save {}: {}", file_, error.what()));
            Troubled().Raise(Trouble::CannotWrite, file_);
        }
        return false;
    }

    // Declared first and so destroyed last: the database closes while the folder is still locked.
    FileDescriptor folderLock_;
    std::string file_;
    // Empty while the save could not be opened; Store then opens it.
    std::optional<PrefsDatabase> database_;
    std::string newestBackup_;
    std::optional<Recovery> told_;
    std::int64_t restoredTicks_ = 0;
    std::optional<double> failedAt_;
    // Not reset within this object; a new Open starts afresh.
    bool mustNotWrite_ = false;
};

struct State {
    PrefValues values;
    // Keys set or deleted since the last successful store. A deleted one is here but no longer in
    // `values`.
    std::set<std::string> changed;
    // What the file holds, and the hashes of the values that have changed since, which it still counts.
    SaveState saved;
    std::uint64_t replacedHashes = 0;
    // Empty before Open and after Close; changes then stay in memory.
    std::optional<Storage> storage;
    std::unique_ptr<FileDescriptor> journal;
    double commitPause = 0;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
State& Current() {
    static State state;
    return state;
}

// Stores what was left while its folder is still there, and forgets it.
const FreshStart::Hook closeAll(
    [] {
        // Close comes before the journal goes, since its last store still writes a line there.
        Close();
        Current().journal.reset();
        Current().commitPause = 0;
    },
    FreshStart::Phase::Engine);

template <class T>
const T* Find(std::string_view key) {
    // A value of another type counts as missing: GetInt on a key that holds a float returns the
    // fallback.
    const auto entry = Current().values.find(key);
    return entry == Current().values.end() ? nullptr : std::get_if<T>(&entry->second);
}

// Before a key first changes after a commit, its stored value leaves the records' sum.
void WillChange(std::string_view key) {
    State& state = Current();
    // Just the value that the file holds may be taken out. If 5 is stored and becomes 6 and then
    // 7, the hash of 5 goes in once and that of 6 not at all.
    if (state.changed.contains(std::string(key))) return;
    if (const auto entry = state.values.find(key); entry != state.values.end()) {
        state.replacedHashes += PrefsDatabase::RecordHash(entry->first, entry->second);
    }
    state.changed.emplace(key);
}

template <class T, class Given>
void Set(std::string_view key, Given value) {
    // Setting an equal value marks no change, so it causes no commit. A value of another type is
    // replaced, since Find does not see it.
    if (const T* stored = Find<T>(key); stored && *stored == value) return;
    WillChange(key);
    Current().values.insert_or_assign(std::string(key), T(value));
}

// FNV-1a, which is the same in every build.
class Hash {
public:
    void Add(std::string_view bytes) {
        // Without the cast, a negative char would spread its sign over the upper bits.
        for (const char byte : bytes) value_ = (value_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        // Ends each piece with a byte that UTF-8 text cannot contain, so "ab" and "c" hash
        // differently from "a" and "bc".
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
    // The line goes out before the store, so after a kill the journal already names the digest
    // that the commit was to reach.
    if (state.journal && state.storage) {
        Json line = Json::MakeObject();
        line["frame"] = Clock::FrameCount();
        line["digest"] = Digest();
        Json& changed = line["changed"] = Json::MakeObject();
        for (const std::string& key : state.changed) {
            const auto entry = state.values.find(key);
            // A deleted key is written as null.
            changed[key] =
                entry == state.values.end() ? Json() : std::visit([](auto v) { return Json(v); }, entry->second);
        }
        WriteJournal(line.Write() + "\n");
        if (state.commitPause > 0) std::this_thread::sleep_for(std::chrono::duration<double>(state.commitPause));
    }
    if (!state.storage) {
        state.changed.clear();
        return;
    }
    // Worked out on a copy, so a failed store leaves `saved` as the file has it.
    SaveState next = state.saved;
    next.records -= state.replacedHashes;
    for (const std::string& key : state.changed) {
        if (const auto entry = state.values.find(key); entry != state.values.end()) {
            // If the sum was 100 and a value with hash 30 gives way to one with hash 45, it
            // becomes 100 - 30 + 45 = 115; a deletion would leave 70.
            next.records += PrefsDatabase::RecordHash(entry->first, entry->second);
        }
    }
    ++next.commits;
    next.savedAtTicks = Clock::UtcTicks();
    // On failure the keys and the replaced hashes stay, so the next attempt covers these changes
    // and later ones together.
    if (!state.storage->Store(state.values, state.changed, next)) return;
    state.saved = next;
    state.replacedHashes = 0;
    state.changed.clear();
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
    // Only 1 is true; a stored 2 reads as false, whatever the fallback.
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
    if (!HasKey(key)) return;
    // Must come before the erase, because it hashes the stored value.
    WillChange(key);
    Current().values.erase(std::string(key));
}

void DeleteAll() {
    // Keys returns a copy, so erasing does not disturb the loop.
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
    // Releases the old folder lock first; a second lock on the same folder would be refused even
    // within one process.
    Close();
    PrefsDatabase::Contents contents = Current().storage.emplace().Load();
    Current().values = std::move(contents.values);
    Current().saved = contents.state;
    Json line = Json::MakeObject();
    line["open"] = Digest();
    WriteJournal(line.Write() + "\n");
}

void Commit() {
    std::optional<Storage>& storage = Current().storage;
    // Raised before storing, so what a handler changes joins this commit. `storage` is tested
    // again below because a handler may have closed the save.
    if (storage) storage->ReportTrouble();
    if (!storage || !storage->IsWaitingToRetry()) StoreChanges();
}

void Close() {
    // Tries even during the wait after a failure, since the values are cleared right below.
    StoreChanges();
    Current().storage.reset();
    Current().values.clear();
    Current().changed.clear();
    Current().saved = {};
    Current().replacedHashes = 0;
}

Event<Trouble, const std::string&>& Troubled() {
    static Event<Trouble, const std::string&> event;
    static const FreshStart::Keep atLaunch{event};
    return event;
}

// Set by ReportTrouble, so it is 0 until the Commit that raises the trouble.
std::int64_t RestoredCopyTicks() {
    return Current().storage ? Current().storage->RestoredTicks() : 0;
}

void SetCommitPause(double seconds) {
    Current().commitPause = seconds;
}

void SetJournal(const std::string& file) {
    Current().journal.reset();
    // An empty name turns the journal off.
    if (file.empty()) return;
    Current().journal = std::make_unique<FileDescriptor>(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!*Current().journal) throw IoError(Format("Cannot open the journal {}", file));
}

std::string Digest() {
    Hash hash;
    for (const auto& [key, value] : Current().values) {
        hash.Add(key);
        // The type is part of the digest, so the number 1 and the text "1" differ.
        hash.Add(std::to_string(value.index()));
        if (const float* number = std::get_if<float>(&value)) {
            // Hashes the exact bits, so the digest does not depend on how a float is rounded to
            // text.
            hash.Add(std::to_string(std::bit_cast<std::uint32_t>(*number)));
        } else {
            hash.Add(Describe(key));
        }
    }
    return Format("{:016x}", hash.Value());
}

}  // namespace engine::Prefs
