#pragma once

#include <cstdint>
#include <iterator>

namespace qx {

/// A small generator that gives the same numbers on every compiler, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 0 to 1, both ends included.
    float value() { return static_cast<float>(next() >> 40) / static_cast<float>((1 << 24) - 1); }
    /// Both ends included.
    float real(float from, float to) { return from + (to - from) * value(); }
    /// Both ends included; `from` when the range is empty.
    int integer(int from, int to) {
        if (to <= from) return from;
        const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from + 1);
        return static_cast<int>(from + static_cast<std::int64_t>(next() % count));
    }
    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[integer(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15u;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace qx
