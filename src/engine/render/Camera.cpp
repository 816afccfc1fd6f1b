/*
 * Maps between world, viewport and screen coordinates for an orthographic camera, and keeps its
 * ordered overlay list. The viewport, running from 0 to 1 across the view, is the middle step:
 * conversions between screen and world go through it. The conversions and `ViewProjection` share
 * the node's position, the orthographic size as half height, and a half width derived from the
 * screen's aspect.
 */
#include "engine/render/Camera.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace quill {

Camera::Camera(Node& node) : Component(node) {}

void Camera::Configure(const Props& props) {
    _orthographicSize = props.orthographicSize;
    _depth = props.depth;
    _role = props.role;
    _clearColor = props.clearColor;
    // An empty list keeps the current mask, which starts with all layers set. Otherwise the mask
    // is rebuilt from zero: layers at indices 0 and 3 give 1 | 8 = 9.
    if (!props.cullingMask.empty()) {
        _cullingMask = 0;
        for (const std::string& layer : props.cullingMask) {
            const std::optional<int> index = GetWorld().LayerByName(layer);
            if (!index) {
                throw ContentError(fmt::format("camera {}: cullingMask names the unknown render layer \"{}\"",
                                               GetNode().Name(), layer));
            }
            _cullingMask |= 1u << static_cast<unsigned>(*index);
        }
    }
}

const Screen& Camera::GetScreen() const {
    // Resolved on first use and cached, which is why a const method can set the mutable `_screen`.
    if (_screen == nullptr) {
        _screen = &GetWorld().EngineContainer().Resolve<Screen>();
    }
    return *_screen;
}

float Camera::HalfWidth() const {
    return _orthographicSize * GetScreen().Aspect();
}

glm::mat4 Camera::ViewProjection() const {
    const float halfWidth = HalfWidth();
    const glm::mat4 projection =
        glm::ortho(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, -1000.0f, 1000.0f);
    const glm::vec3 position = GetNode().WorldPosition();
    // Only x and y move the view; the node's z is left out, so the depth range stays at world z
    // -1000 to 1000 wherever the camera sits.
    glm::mat4 view = glm::translate(glm::mat4{1.0f}, glm::vec3{-position.x, -position.y, 0.0f});
    return projection * view;
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const glm::vec3 position = GetNode().WorldPosition();
    // Rescales 0..1 to -1..1, then by the half extent. With the camera at y 2 and size 5, viewport
    // y 0.75 gives 2 + 0.5 * 5 = 4.5. `WorldToViewportPoint` is the inverse; both pass z through.
    return {position.x + (viewport.x * 2.0f - 1.0f) * HalfWidth(),
            position.y + (viewport.y * 2.0f - 1.0f) * _orthographicSize, viewport.z};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 position = GetNode().WorldPosition();
    return {((world.x - position.x) / HalfWidth() + 1.0f) * 0.5f,
            ((world.y - position.y) / _orthographicSize + 1.0f) * 0.5f, world.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    const Screen& canvas = GetScreen();
    // The lower bound of 1 avoids dividing by zero when the canvas has no size.
    return {screen.x / static_cast<float>(std::max(canvas.Width(), 1)),
            screen.y / static_cast<float>(std::max(canvas.Height(), 1)), screen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    const Screen& canvas = GetScreen();
    return {viewport.x * static_cast<float>(canvas.Width()), viewport.y * static_cast<float>(canvas.Height()),
            world.z};
}

void Camera::AddToStack(Camera& overlay) {
    if (&overlay == this) {
        return;
    }
    // Adding an overlay twice keeps its first place in the order.
    for (const auto& entry : _stack) {
        if (entry.Get() == &overlay) {
            return;
        }
    }
    _stack.emplace_back(overlay);
}

void Camera::RemoveFromStack(Camera& overlay) {
    std::erase_if(_stack, [&overlay](const ComponentRef<Camera>& entry) { return entry.Get() == &overlay; });
}

std::vector<Camera*> Camera::Stack() const {
    std::vector<Camera*> cameras;
    for (const auto& entry : _stack) {
        // References that no longer yield a camera are skipped, so callers get no null pointers.
        if (Camera* camera = entry.Get()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

} // namespace quill
