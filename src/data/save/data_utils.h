#pragma once

#include "engine/engine.h"

class DataManagerBase;

// Values that stay on the device, and the stores' way to the cloud save and to the error log.
class DataUtils {
public:
    static void SetInt(std::string_view k, int v) { Prefs::SetInt(k, v); }
    static int GetInt(std::string_view k, int v = 0) { return Prefs::GetInt(k, v); }
    static void SetFloat(std::string_view k, float v) { Prefs::SetFloat(k, v); }
    static float GetFloat(std::string_view k, float v = 0) { return Prefs::GetFloat(k, v); }
    static void SetString(std::string_view k, std::string_view v) { Prefs::SetString(k, v); }
    static std::string GetString(std::string_view k, std::string_view v = {}) { return Prefs::GetString(k, v); }
    static bool HasKey(std::string_view k) { return Prefs::HasKey(k); }
    static void DeleteKey(std::string_view k) { Prefs::DeleteKey(k); }
    static void DeleteAll() { Prefs::DeleteAll(); }

    static void SetIntSync(const DataManagerBase& store, std::string_view key, int value);
    static void SetFloatSync(const DataManagerBase& store, std::string_view key, float value);
    static void SetStringSync(const DataManagerBase& store, std::string_view key, std::string_view value);
    static void DeleteIntSync(const DataManagerBase& store, std::string_view key);
    static void DeleteFloatSync(const DataManagerBase& store, std::string_view key);
    static void DeleteStringSync(const DataManagerBase& store, std::string_view key);

    static void LogException(const std::exception& exception);
    // Also sends a crash report. `typeName` says what was being read or written.
    static void LogException(std::string_view typeName, const std::exception& exception);

    // Reads a stored JSON text. An empty one is the empty value, and so is a damaged one, which is logged.
    template <class T>
    static T ParseStored(std::string_view text) {
        T value{};
        return TryParseStored(text, value) ? value : T{};
    }
    // After a failure `value` may be partly filled.
    static bool TryParseStored(std::string_view text, Field value);

    // Reads the JSON text stored under a key, as ParseStored does. The text of one that does not read is first kept
    // under the key with ".unreadable" added, so that writing the defaults back cannot lose it.
    template <class T>
    static T ReadStored(const std::string& key) {
        T value{};
        return TryReadStored(key, value) ? value : T{};
    }
    static bool TryReadStored(const std::string& key, Field value);
};
