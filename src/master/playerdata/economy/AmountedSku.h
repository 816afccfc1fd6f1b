#pragma once

#include "core/SkuType.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// An amount of one kind of item: what a player owns, wins or is given.
struct AmountedSku {
    AmountedSku() = default;
    explicit AmountedSku(::quillmoor::SkuType type, float amount = 0.0f) : SkuType(type), Amount(amount) {}

    ::quillmoor::SkuType SkuType = ::quillmoor::SkuType::NONE;
    float Amount = 0.0f;

    /// "{type}_{amount}", such as COIN_25 or LINE_BOOST_3.
    std::string ToString() const;

    bool operator==(const AmountedSku&) const = default;
};
BOOST_DESCRIBE_STRUCT(AmountedSku, (), (SkuType, Amount))

} // namespace quillmoor
