#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace quillmoor {

/// Weights per key, kept in the order each key was first added, for weighted random draws.
///
/// The total is kept by adding and subtracting each change rather than summing the weights again,
/// so draws depend on the history of changes exactly as they were made.
template <class TKey>
class WeightedDictionary {
public:
    static constexpr float PERCENT = 100.0f;

    /// Adds to a present key's weight, or appends a new key with the amount as its weight. Any sign is
    /// accepted and no key is removed here.
    void AddWeight(const TKey& key, float amount) {
        if (const auto index = IndexOf(key)) {
            _weights[*index] += amount;
        } else {
            _keys.push_back(key);
            _weights.push_back(amount);
        }
        _totalWeight += amount;
    }

    /// Lowers a present key's weight by the amount, at most by its whole weight; a key left at 0 or
    /// less is removed and the later keys move up one place.
    void ReduceWeight(const TKey& key, float amount) {
        const auto index = IndexOf(key);
        if (!index) {
            return;
        }
        const float reduction = std::min(amount, _weights[*index]);
        _weights[*index] -= reduction;
        _totalWeight -= reduction;
        if (_weights[*index] <= 0.0f) {
            _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(*index));
            _weights.erase(_weights.begin() + static_cast<std::ptrdiff_t>(*index));
        }
    }

    /// The key's share of the total weight in percent; 0 for an absent key.
    float GetPercentagesToGet(const TKey& key) const {
        const auto index = IndexOf(key);
        return index ? _weights[*index] / _totalWeight * PERCENT : 0.0f;
    }

    /// Draws a key with a chance proportional to its weight. A draw on the boundary between two keys
    /// gives the earlier one. An empty dictionary, or a draw beyond the (inexact) sum of the weights,
    /// logs an error and gives the key type's default value.
    TKey GetRandomByWeight(quill::Random& random, quill::Log& log) const {
        if (_keys.empty()) {
            log.Error("Dictionary is empty");
            return TKey{};
        }
        const float drawn = random.Range(0.0f, _totalWeight);
        float sum = 0.0f;
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            sum += _weights[i];
            if (drawn <= sum) {
                return _keys[i];
            }
        }
        log.Error("Could not find random value");
        return TKey{};
    }

    const std::vector<TKey>& Keys() const { return _keys; }
    float TotalWeight() const { return _totalWeight; }

private:
    std::optional<std::size_t> IndexOf(const TKey& key) const {
        const auto found = std::find(_keys.begin(), _keys.end(), key);
        if (found == _keys.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(found - _keys.begin());
    }

    // Parallel lists: a handful of keys, where a linear search beats a map and keeps the order.
    std::vector<TKey> _keys;
    std::vector<float> _weights;
    float _totalWeight = 0.0f;
};

} // namespace quillmoor
