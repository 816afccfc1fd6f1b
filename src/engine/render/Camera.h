#pragma once

#include "engine/core/Color.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quill {

enum class CameraRole { Base, Overlay };
BOOST_DESCRIBE_ENUM(CameraRole, Base, Overlay)

/// An orthographic camera. A base camera clears and draws, then the overlays of its stack draw on top
/// of it in stack order; each draws the render layers of its culling mask.
class Camera : public Component {
public:
    struct Props {
        float orthographicSize = 8.9f;
        float depth = 0.0f;
        CameraRole role = CameraRole::Base;
        std::vector<std::string> cullingMask;
        std::optional<Color> clearColor;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (orthographicSize, depth, role, cullingMask, clearColor), (), ())

    explicit Camera(Node& node);
    void Configure(const Props& props);

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    CameraRole Role() const { return _role; }
    void SetRole(CameraRole role) { _role = role; }
    std::optional<Color> ClearColor() const { return _clearColor; }
    void SetClearColor(std::optional<Color> color) { _clearColor = color; }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Draws(int layer) const { return (_cullingMask & (1u << static_cast<unsigned>(layer))) != 0; }

    /// Half the visible width in world units.
    float HalfWidth() const;
    glm::mat4 ViewProjection() const;

    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;

    // The overlay stack of a base camera.
    void AddToStack(Camera& overlay);
    void RemoveFromStack(Camera& overlay);
    void ClearStack() { _stack.clear(); }
    std::vector<Camera*> Stack() const;

private:
    const Screen& GetScreen() const;

    float _orthographicSize = 8.9f;
    float _depth = 0.0f;
    CameraRole _role = CameraRole::Base;
    std::optional<Color> _clearColor;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    std::vector<ComponentRef<Camera>> _stack;
    mutable const Screen* _screen = nullptr;
};

} // namespace quill
