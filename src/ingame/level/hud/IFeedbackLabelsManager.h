#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// The praise a move earns by its number of exploded groups and bombs.
enum class FeedbackLabelType : std::int32_t { NONE = 0, NICE = 1, GREAT = 2, AMAZING = 3 };
BOOST_DESCRIBE_ENUM(FeedbackLabelType, NONE, NICE, GREAT, AMAZING)

/// Praises a move with many explosions.
class IFeedbackLabelsManager {
public:
    virtual ~IFeedbackLabelsManager() = default;
    virtual void ResetExplosionsCounter() = 0;
    virtual void ShowFeedback() = 0;
};

} // namespace quillmoor
