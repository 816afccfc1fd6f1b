#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

namespace quillmoor {

/// Keeps an interface rectangle, such as a tutorial tooltip, inside the camera's view.
struct RectUtils {
    static constexpr std::string_view TOO_BIG_ERROR = "Rect is too big to fit inside the camera view";

    /// Moves the rectangle back inside the view, `spacing` world units clear of its edges. Sideways it
    /// moves by its overflow; up or down by its overflow plus half its own height, as tooltips want to
    /// clear what they point at. A rectangle that overflows both opposite edges cannot fit: it goes to
    /// the world origin and the error is logged.
    static void FixRectPosition(quill::RectTransform& rect, const quill::Camera& camera, float spacing);
};

} // namespace quillmoor
