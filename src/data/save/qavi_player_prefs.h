/*
 * Offers typed setters and getters over string keys, all static, so callers share one store and
 * hold no instance. The object templates sit on top of the string pair: a value goes through
 * WriteJson into SetString and returns through GetString and ParseJson.
 */
#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// Typed preferences, outside the save and its cloud copy. A write is stored when its frame ends, unless it asks to be
// stored at once.
class QaviPlayerPrefs {
public:
    // A result equal to the default does not tell a stored value from an absent one; ask HasKey
    // for that.
    static constexpr std::string_view DEFAULT_STRING{};
    static constexpr DateTime DEFAULT_DATE_TIME{};

    static void SetInt(std::string_view key, int value, bool saveImmediately = false);
    static void SetBool(std::string_view key, bool value, bool saveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool saveImmediately = false);
    static void SetString(std::string_view key, std::string_view value, bool saveImmediately = false);
    static void SetDouble(std::string_view key, double value, bool saveImmediately = false);
    static void SetDateTime(std::string_view key, DateTime value, bool saveImmediately = false);
    template <class T>
    static void SetObjectValue(std::string_view key, const std::optional<T>& value, bool saveImmediately = false) {
        // An empty optional overwrites the key instead of deleting it. The JSON text is a
        // temporary that lives until this call returns, so SetString must not hold on to the view.
        SetString(key, value ? WriteJson(*value) : "", saveImmediately);
    }

    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);
    // An unreadable text gives the default.
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DEFAULT_DATE_TIME);
    template <class T>
    static std::optional<T> GetObjectValue(std::string_view key) {
        const std::string text = GetString(key);
        // Empty text skips the parser and gives an empty optional.
        return text.empty() ? std::nullopt : ParseJson<std::optional<T>>(text);
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace Qavi::Tools
