/*
 * Keeps ints, floats and texts by key in three separate maps, each loaded from storage at first
 * use. A setter changes its map, writes that whole map to Prefs as JSON and then passes the single
 * change to the sync functions of DataUtils. Clearing and LoadAllDatas work on whole maps and make
 * no sync call for single keys.
 */
#include "data/save/data_manager_base.h"

#include "data/save/data_utils.h"

namespace {

template <class Values>
Values LoadValues(const std::string& text, const std::string& storageKey) {
    // An empty text means "read what is stored", so LoadAllDatas with an empty argument reloads
    // that kind from storage.
    return text.empty() ? DataUtils::ReadStored<Values>(storageKey) : DataUtils::ParseStored<Values>(text);
}

// Empty after a failure.
std::string ValuesToJson(Field values) {
    try {
        return WriteField(values).Write();
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
        return {};
    }
}

void SaveValues(const std::string& storageKey, const std::string& json) {
    // Empty stands for a failed conversion; skipping it leaves the last stored values in place.
    if (!json.empty()) Prefs::SetString(storageKey, json);
}

}  // namespace

int DataManagerBase::GetInt(const std::string& key) {
    return Ints().GetOr(key);
}

float DataManagerBase::GetFloat(const std::string& key) {
    return Floats().GetOr(key);
}

std::string DataManagerBase::GetString(const std::string& key) {
    return Texts().GetOr(key);
}

int DataManagerBase::GetInt(const std::string& key, int defaultValue) {
    // A missing key is saved with the default, sync included, so the first default sticks:
    // GetInt("a", 5) followed by GetInt("a", 9) returns 5 both times.
    if (!Ints().contains(key)) SetInt(key, defaultValue);
    return GetInt(key);
}

float DataManagerBase::GetFloat(const std::string& key, float defaultValue) {
    if (!Floats().contains(key)) SetFloat(key, defaultValue);
    return GetFloat(key);
}

std::string DataManagerBase::GetString(const std::string& key, const std::string& defaultValue) {
    if (!Texts().contains(key)) SetString(key, defaultValue);
    return GetString(key);
}

// Every call rewrites all ints in Prefs, so a long run of calls costs as many full writes. The
// sync comes last and runs even when the conversion to JSON failed.
void DataManagerBase::SetInt(const std::string& key, int value) {
    Ints()[key] = value;
    SaveIntValues();
    SetIntSync(*this, key, value);
}

void DataManagerBase::SetFloat(const std::string& key, float value) {
    Floats()[key] = value;
    SaveFloatValues();
    SetFloatSync(*this, key, value);
}

void DataManagerBase::SetString(const std::string& key, const std::string& value) {
    Texts()[key] = value;
    SaveStringValues();
    SetStringSync(*this, key, value);
}

bool DataManagerBase::HasKey(const std::string& key) {
    // Texts and floats are looked up before the return, so their maps are loaded even when the key
    // is an int.
    const bool isText = Texts().contains(key);
    const bool isFloat = Floats().contains(key);
    return Ints().contains(key) || isText || isFloat;
}

// One key can exist in several kinds, so all three are tried; only a kind that held the key is
// written and synced.
void DataManagerBase::Delete(const std::string& key) {
    if (Ints().erase(key)) {
        SaveIntValues();
        DataUtils::DeleteIntSync(*this, key);
    }
    if (Floats().erase(key)) {
        SaveFloatValues();
        DataUtils::DeleteFloatSync(*this, key);
    }
    if (Texts().erase(key)) {
        SaveStringValues();
        DataUtils::DeleteStringSync(*this, key);
    }
}

void DataManagerBase::ClearIntValues() {
    Prefs::SetString(GetIntStorageKey(), "");
    // Without the reset the old values would stay in memory and the next SetInt would write them
    // back.
    intValues.reset();
}

void DataManagerBase::ClearFloatValues() {
    Prefs::SetString(GetFloatStorageKey(), "");
    floatValues.reset();
}

void DataManagerBase::ClearStringValues() {
    Prefs::SetString(GetStringStorageKey(), "");
    stringValues.reset();
}

void DataManagerBase::DeleteAll() {
    ClearIntValues();
    ClearStringValues();
    ClearFloatValues();
}

// Goes through Ints, so a map not yet loaded is read from storage first.
std::string DataManagerBase::IntValuesToJson() {
    return ValuesToJson(Ints());
}

std::string DataManagerBase::FloatValuesToJson() {
    return ValuesToJson(Floats());
}

std::string DataManagerBase::StringValuesToJson() {
    return ValuesToJson(Texts());
}

// Replaces all three maps in memory without saving them here; the given values reach Prefs with
// the next change of their kind.
void DataManagerBase::LoadAllDatas(const std::string& intDatas, const std::string& floatDatas,
                                   const std::string& stringDatas) {
    intValues = LoadIntValues(intDatas);
    floatValues = LoadFloatValues(floatDatas);
    stringValues = LoadStringValues(stringDatas);
}

void DataManagerBase::SetIntSync(DataManagerBase& store, const std::string& key, int value) {
    DataUtils::SetIntSync(store, key, value);
}

void DataManagerBase::SetFloatSync(DataManagerBase& store, const std::string& key, float value) {
    DataUtils::SetFloatSync(store, key, value);
}

void DataManagerBase::SetStringSync(DataManagerBase& store, const std::string& key, const std::string& value) {
    DataUtils::SetStringSync(store, key, value);
}

// The reference holds only until ClearIntValues drops the map, so take it afresh for each use.
DataManagerBase::Values<int>& DataManagerBase::Ints() {
    if (!intValues) intValues = LoadIntValues({});
    return *intValues;
}

DataManagerBase::Values<float>& DataManagerBase::Floats() {
    if (!floatValues) floatValues = LoadFloatValues({});
    return *floatValues;
}

DataManagerBase::Values<std::string>& DataManagerBase::Texts() {
    if (!stringValues) stringValues = LoadStringValues({});
    return *stringValues;
}

DataManagerBase::Values<int> DataManagerBase::LoadIntValues(const std::string& text) const {
    return LoadValues<Values<int>>(text, GetIntStorageKey());
}

DataManagerBase::Values<float> DataManagerBase::LoadFloatValues(const std::string& text) const {
    return LoadValues<Values<float>>(text, GetFloatStorageKey());
}

DataManagerBase::Values<std::string> DataManagerBase::LoadStringValues(const std::string& text) const {
    return LoadValues<Values<std::string>>(text, GetStringStorageKey());
}

// Each kind has its own storage key, so a failed conversion here leaves the stored floats and
// texts untouched.
void DataManagerBase::SaveIntValues() {
    SaveValues(GetIntStorageKey(), IntValuesToJson());
}

void DataManagerBase::SaveFloatValues() {
    SaveValues(GetFloatStorageKey(), FloatValuesToJson());
}

void DataManagerBase::SaveStringValues() {
    SaveValues(GetStringStorageKey(), StringValuesToJson());
}
