#pragma once

#include "engine/engine.h"

// One category of the save: named ints, floats and texts, each kind kept in the preferences as one JSON object. A kind
// is read on first use, and every write is stored at once and queued for the cloud save.
class DataManagerBase {
public:
    DataManagerBase() = default;
    explicit DataManagerBase(std::string prefix) : m_StorageKeyPrefix(std::move(prefix)) {}
    DataManagerBase(const DataManagerBase&) = delete;
    DataManagerBase& operator=(const DataManagerBase&) = delete;
    virtual ~DataManagerBase() = default;

    // A store of one fixed category overrides this, and SetPrefix then no longer moves its storage keys.
    virtual std::string StorageKeyPrefix() const { return m_StorageKeyPrefix; }
    virtual void SetPrefix(const std::string& prefix) { m_StorageKeyPrefix = prefix; }
    const std::string& GetPrefix() const { return m_StorageKeyPrefix; }
    std::string GetIntStorageKey() const { return StorageKeyPrefix() + "_i"; }
    std::string GetFloatStorageKey() const { return StorageKeyPrefix() + "_f"; }
    std::string GetStringStorageKey() const { return StorageKeyPrefix() + "_s"; }

    // A missing key reads as zero or empty, and stays missing.
    int GetInt(const std::string& key);
    float GetFloat(const std::string& key);
    std::string GetString(const std::string& key);
    // These store the default under a missing key.
    int GetInt(const std::string& key, int defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    std::string GetString(const std::string& key, const std::string& defaultValue);

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // Both look at all three kinds.
    bool HasKey(const std::string& key);
    void Delete(const std::string& key);

    // The cloud save hears nothing of these.
    void ClearIntValues();
    void ClearFloatValues();
    void ClearStringValues();
    virtual void DeleteAll();

    std::string IntValuesToJson();
    std::string FloatValuesToJson();
    std::string StringValuesToJson();
    // Null until the ints have been read.
    const OrderedMap<std::string, int>* GetIntDicts() const { return intValues ? &*intValues : nullptr; }

    // Replaces what is in memory and writes nothing. An empty text stands for the stored one.
    virtual void LoadAllDatas(const std::string& intDatas = {}, const std::string& floatDatas = {},
                              const std::string& stringDatas = {});

protected:
    virtual void SetIntSync(DataManagerBase& store, const std::string& key, int value);
    virtual void SetFloatSync(DataManagerBase& store, const std::string& key, float value);
    virtual void SetStringSync(DataManagerBase& store, const std::string& key, const std::string& value);

private:
    template <class Value>
    using Values = OrderedMap<std::string, Value>;

    Values<int>& Ints();
    Values<float>& Floats();
    Values<std::string>& Texts();
    Values<int> LoadIntValues(const std::string& text) const;
    Values<float> LoadFloatValues(const std::string& text) const;
    Values<std::string> LoadStringValues(const std::string& text) const;
    void SaveIntValues();
    void SaveFloatValues();
    void SaveStringValues();

    std::string m_StorageKeyPrefix;
    std::optional<Values<int>> intValues;
    std::optional<Values<float>> floatValues;
    std::optional<Values<std::string>> stringValues;
};
