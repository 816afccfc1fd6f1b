#pragma once

#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

/// Small operations on lists and sequences that the standard library does not give in this form.
namespace quillmoor::CollectionsUtils {

/// Adds the item unless it is nothing (a null pointer or an empty optional).
template <class TCollection, class TItem>
void AddIfHasContent(TCollection& collection, TItem&& item) {
    if (item) {
        collection.push_back(std::forward<TItem>(item));
    }
}

/// The element with the largest selector value, the first of equals; nothing for an empty sequence or
/// one whose values are all the lowest float or not numbers.
template <std::ranges::input_range TRange, class TSelector>
std::optional<std::ranges::range_value_t<TRange>> GetMax(TRange&& source, TSelector selector) {
    float best = std::numeric_limits<float>::lowest();
    std::optional<std::ranges::range_value_t<TRange>> result;
    for (auto&& item : source) {
        const float value = static_cast<float>(std::invoke(selector, item));
        if (value > best) {
            best = value;
            result = item;
        }
    }
    return result;
}

/// The element with the smallest selector value, the first of equals; nothing for an empty sequence or
/// one whose values are all the largest float or not numbers.
template <std::ranges::input_range TRange, class TSelector>
std::optional<std::ranges::range_value_t<TRange>> GetMin(TRange&& source, TSelector selector) {
    float best = std::numeric_limits<float>::max();
    std::optional<std::ranges::range_value_t<TRange>> result;
    for (auto&& item : source) {
        const float value = static_cast<float>(std::invoke(selector, item));
        if (value < best) {
            best = value;
            result = item;
        }
    }
    return result;
}

/// Whether two lists, either of which may be absent, hold pairwise equal items in the same order.
/// Two absent lists are equal; an absent list never equals a present one, even an empty one.
template <class T, class TEquality = std::equal_to<>>
bool IsEqual(const std::vector<T>* first, const std::vector<T>* second, TEquality equality = {}) {
    if (first == nullptr || second == nullptr) {
        return first == second;
    }
    if (first->size() != second->size()) {
        return false;
    }
    for (std::size_t i = 0; i < first->size(); ++i) {
        if (!equality((*first)[i], (*second)[i])) {
            return false;
        }
    }
    return true;
}

} // namespace quillmoor::CollectionsUtils
