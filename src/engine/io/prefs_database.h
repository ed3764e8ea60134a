#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/files.h"

struct sqlite3;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// What a save says of itself beside its records, in the same transaction as they: the sum of the records' hashes, how
// many commits made it, and when the last one was. Its digest covers all three, so that a changed digit, a lost record
// or a damaged key name shows on the next load.
struct SaveState {
    std::uint64_t records = 0;
    std::int64_t commits = 0;
    std::int64_t savedAtTicks = 0;

    std::int64_t Digest() const;
};

// The SQLite file behind the preferences. Failures throw IoError.
class PrefsDatabase {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // The file is there but is no sound save, as opposed to a disk that will not serve it just now.
    class Damaged : public IoError {
    public:
        using IoError::IoError;
    };

    struct Contents {
        PrefValues values;
        SaveState state;
    };

    // The file is damaged, but every record read back as its digest says: they can go into a new file.
    class Repairable : public Damaged {
    public:
        Repairable(const std::string& what, Contents found) : Damaged(what), contents(std::move(found)) {}
        Contents contents;
    };

    // The hash that the records' sum adds for one record, so that a commit hashes only what it changes.
    static std::uint64_t RecordHash(std::string_view key, const PrefValue& value);

    PrefsDatabase(const std::string& file, Mode mode);

    // Throws Damaged when the records do not match the digest, or cannot be read, and Repairable when they do but the
    // file fails SQLite's full check, as a damaged index does, which would otherwise fail a later commit.
    Contents Load();
    // One transaction that stores the changed keys, deletes those that have no value, and writes the state.
    void Store(const PrefValues& values, const std::set<std::string>& changed, const SaveState& state);
    // Writes a copy of the whole save to the file, which is replaced whole or not at all.
    void BackUp(const std::string& file);
    // SQLite's full check of the file: "ok", or what it found.
    std::string CheckIntegrity();
    // Closing then leaves the file and its log as they are, for a damaged one that is set aside.
    void LeaveAsItIs();

private:
    class Statement;

    void Execute(const char* sql);
    void Check(int status) const;
    void CreateState(const SaveState& state);
    Contents Read();
    bool MayBeWritten() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    Mode mode_;
    bool stateMissing_ = false;
};

}  // namespace engine
