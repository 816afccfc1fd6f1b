#pragma once

#include <boost/describe.hpp>
#include <cstdint>

namespace quillmoor {

/// The designer-set levels from which the in-game tutorials, the power bar and the avatar appear.
struct InGameTutorialSettings {
    /// Both bombs tutorials play from this level number on.
    std::int32_t MinimumLevelForBombsTutorial = 0;
    /// From this level number on the power bar fills, the avatar shows the power character and its
    /// first-time tutorial may play.
    std::int32_t MinimumLevelForPowerBarTutorial = 0;
};
BOOST_DESCRIBE_STRUCT(InGameTutorialSettings, (),
                      (MinimumLevelForBombsTutorial, MinimumLevelForPowerBarTutorial))

} // namespace quillmoor
