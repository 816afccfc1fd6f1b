#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// Which set of project values a build uses.
enum class ProjectEnvironmentType : std::int32_t { NONE = 0, PROD = 1, DEV = 2 };
BOOST_DESCRIBE_ENUM(ProjectEnvironmentType, NONE, PROD, DEV)

} // namespace quillmoor
