#pragma once

#include "core/Sound.h"

#include <boost/describe.hpp>
#include <vector>

namespace quillmoor {

/// The sound table as the designers author it: every named clip with its kind, volume, pitch and loop.
struct SoundsSettings {
    std::vector<Sound> sounds;
};
BOOST_DESCRIBE_STRUCT(SoundsSettings, (), (sounds))

} // namespace quillmoor
