/*
 * Turns plain values and length-prefixed text into a byte string and back. Nothing in the bytes
 * tells their types, so a reader must call the Get methods in the order of the writer's Put calls.
 * ByteReader holds only a view, and the bytes must outlive it.
 */
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/asset.h"

namespace engine {

/// Builds the binary records of packed files, in the machine's byte order.
class ByteWriter {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Put(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutCount(size_t count) { Put(static_cast<std::uint32_t>(count)); }

    // "en" becomes six bytes: the 32-bit count 2, then the two letters.
    void PutText(std::string_view text) {
        PutCount(text.size());
        bytes += text;
    }

    std::string bytes;
};

/// Reads what ByteWriter wrote. Throws AssetError rather than run past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    template <class T>
        requires std::is_trivially_copyable_v<T>
    T Get() {
        T value;
        // Copied, as a value may start at any offset, aligned or not.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::uint32_t GetCount() { return Get<std::uint32_t>(); }
    std::string GetText() { return std::string(Take(GetCount())); }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view Take(size_t count) {
        if (count > rest_.size()) throw AssetError("a packed record is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

}  // namespace engine
