/*
 * Produces repeatable random numbers and identifiers: one seed is spread over four state words,
 * NextBits steps that state, and the other methods derive their results from its bits. Each draw
 * moves the shared state, so adding or reordering draws, those for identifiers included, changes
 * later results.
 */
#include "engine/core/Random.h"

#include <fmt/format.h>

namespace quill {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
// `k` must lie in 1 to 63; at 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::Reseed(std::uint64_t seed) {
    // SplitMix advances the local `seed`, so the words differ. They can't all be zero, a state in
    // which NextBits would return 0 forever.
    for (std::uint64_t& word : _state) {
        word = SplitMix(seed);
    }
}

std::uint64_t Random::NextBits() {
    // xoshiro256**
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, because the distance between two ints can overflow an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // For a span of 10 the remainder is 5, so `limit` is a multiple of 10 and each result is
    // equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span; // rejects the uneven tail
    std::uint64_t bits = NextBits();
    while (bits >= limit) {
        bits = NextBits();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float Random::Value() {
    constexpr std::uint64_t STEPS = 1ULL << 24;
    const std::uint64_t bits = NextBits() >> 40; // 24 bits, 0 .. STEPS - 1
    // Dividing by STEPS - 1 rather than STEPS lets the largest draw give exactly 1.
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>(STEPS - 1));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

std::string IdSource::NewId() {
    // The masks fix the version digit to 4 and the top two bits of `low` to binary 10, so the
    // fourth group starts with 8, 9, a or b.
    const std::uint64_t high = (_random.NextBits() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    const std::uint64_t low = (_random.NextBits() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

} // namespace quill
