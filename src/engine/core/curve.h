#pragma once

#include <string_view>
#include <vector>

namespace tide {

/// An authored function of time: a smooth line through its keys, level before the first and after the last.
/// A curve without keys is the straight line from (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float time;
        float value;
        float slope;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}

    /// Keys "time value" or "time value slope" between commas, in rising time: "0 0, 0.7 1.1, 1 1 0". A slope left
    /// out follows the neighbouring keys, and is level at a peak. Throws on anything else.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

}  // namespace tide
