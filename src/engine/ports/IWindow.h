#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace quill {

enum class InputEventType : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    Back, // the system back gesture or the Escape key
    Resized,
    Paused, // the application went to the background
    Resumed,
    Quit,
};

/// One event from the platform. Pointer positions are in drawable pixels from the top-left;
/// the mouse is pointer 0 and touches count from 1.
struct InputEvent {
    InputEventType type = InputEventType::Quit;
    int pointerId = 0;
    glm::vec2 position{0.0f};
};

/// The application's window and its event stream.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    virtual void SetTitle(const char* title) = 0;
};

} // namespace quill
