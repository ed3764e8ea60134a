#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A smooth line through keys that never swings beyond them, and holds its first and last value outside them.
/// In a template it is written as `time:value` pairs: "0:0 0.2:1 1:0".
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Throws std::invalid_argument on anything but pairs of numbers in rising time.
    static Curve FromText(std::string_view text);
    std::string ToText() const;

    bool IsEmpty() const { return keys_.empty(); }
    /// 0 for an empty curve.
    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys_;
};

}  // namespace engine
