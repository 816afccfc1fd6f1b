#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// The channels notifications are posted on; a channel's id is its name.
enum class NotificationChanelType : std::int32_t { NONE = 0, GENERAL = 1 };
BOOST_DESCRIBE_ENUM(NotificationChanelType, NONE, GENERAL)

} // namespace quillmoor
