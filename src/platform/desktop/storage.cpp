#include "platform/desktop/storage.h"

#include "engine/core/date_time.h"
#include "engine/io/crypto.h"

namespace platform {

using namespace engine;

StateFile::StateFile(std::string_view name, Files::Access access)
    : path_(Files::DataPath(name)), access_(access), values_(Json::MakeObject()) {
    try {
        if (const std::optional<std::string> text = Files::TryRead(path_)) Assign(Json::Parse(*text));
    } catch (const JsonError&) {
        // The parser's message could quote a secret.
        Log::Warning(Format("Ignoring {}, which is damaged", path_));
    }
}

std::string StateFile::Get(std::string_view key) const {
    const Json* value = values_.Find(key);
    return value ? value->AsString() : "";
}

void StateFile::Set(std::string_view key, std::string_view value) {
    if (Get(key) == value) return;
    if (value.empty()) {
        values_.Remove(key);
    } else {
        values_[key] = value;
    }
    Save();
}

std::string StateFile::GetOrCreateId(std::string_view key) {
    if (Get(key).empty()) Set(key, Crypto::NewUuid());
    return Get(key);
}

void StateFile::ReplaceAll(const Json& object) {
    const Json before = values_;
    Assign(object);
    if (values_ != before) Save();
}

void StateFile::Assign(const Json& object) {
    values_ = Json::MakeObject();
    for (const auto& [key, value] : object.Members()) {
        if (!value.IsNull()) values_[key] = value.IsString() ? value : Json(value.Write());
    }
}

void StateFile::Save() const {
    try {
        Files::Write(path_, values_.Write(true), access_);
    } catch (const IoError& error) {
        Log::Warning(error.what());
    }
}

void Journal::Add(Json entry) {
    entry["time"] = DateTime::UtcNow().ToIsoString();
    const std::string line = entry.Write() + '\n';
    try {
        const int64_t size = Files::Size(path_);
        if (size > 0 && size + std::ssize(line) > kMaxBytes) Files::Move(path_, path_ + ".old");
        Files::Append(path_, line);
        failing_ = false;
    } catch (const IoError& error) {
        if (!std::exchange(failing_, true)) Log::Warning(error.what());
    }
}

}  // namespace platform
