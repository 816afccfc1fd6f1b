#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// What a pointer event on the shooting area means to the shooter. `NONE` and `DOUBLE_CLICK` are
/// never produced by the touch input.
enum class ShootingAreaTouchType : std::int32_t {
    NONE = 0,
    CLICK_DOWN_ON_BOARD = 1,
    RELEASE_CLICK_ON_BOARD = 2,
    RELEASE_CLICK_OUT_OF_BOARD = 3,
    DRAGGING_ON_BOARD = 4,
    DRAGGING_OUT_OF_BOARD = 5,
    DOUBLE_CLICK = 6,
    CLICK_ON_SHOOTER = 7,
};
BOOST_DESCRIBE_ENUM(ShootingAreaTouchType, NONE, CLICK_DOWN_ON_BOARD, RELEASE_CLICK_ON_BOARD,
                    RELEASE_CLICK_OUT_OF_BOARD, DRAGGING_ON_BOARD, DRAGGING_OUT_OF_BOARD, DOUBLE_CLICK,
                    CLICK_ON_SHOOTER)

} // namespace quillmoor
