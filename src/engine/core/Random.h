#pragma once

#include <cstdint>
#include <string>

namespace quill {

/// The engine's seeded randomness. Its results depend only on the seed and the calls made,
/// on every platform and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) { Reseed(seed); }

    void Reseed(std::uint64_t seed);

    std::uint64_t NextBits();
    /// An integer in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    float Value();

private:
    std::uint64_t _state[4]{};
};

/// Makes unique identifiers from the engine's randomness, so that seeded runs repeat.
class IdSource {
public:
    explicit IdSource(Random& random) : _random(random) {}
    /// A random (version 4) UUID in its usual text form.
    std::string NewId();

private:
    Random& _random;
};

} // namespace quill
