#pragma once

#include "engine/core/Event.h"
#include "engine/ports/IWindow.h"

#include <glm/glm.hpp>
#include <map>
#include <vector>

namespace quill {

class Screen;

enum class PointerPhase { Down, Move, Up, Cancel };

/// One pointer change in screen coordinates (canvas pixels from the bottom-left).
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};
};

/// Mouse and touch, as the game reads them: the frame's pointer events in order, each pointer's
/// position and whether it is held, and per-frame "went down" and "went up" flags.
class Input {
public:
    explicit Input(const Screen& screen) : _screen(screen) {}

    /// Takes one platform event; pointer events are dispatched by `BeginFrame`.
    void Feed(const InputEvent& event);
    /// Starts a frame: clears the per-frame flags and raises `OnPointer` for every queued event.
    void BeginFrame();

    bool IsHeld(int pointerId = 0) const;
    bool WentDown(int pointerId = 0) const;
    bool WentUp(int pointerId = 0) const;
    /// The last known position of a pointer, or of the most recent one when it is not known.
    glm::vec2 Position(int pointerId = 0) const;
    glm::vec2 LastPosition() const { return _lastPosition; }
    int HeldCount() const;
    const std::vector<PointerEvent>& FrameEvents() const { return _frameEvents; }
    bool BackPressed() const { return _backPressed; }

    /// Whether pointer input reaches the game at all; a locked input drops events.
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }

    /// Raised for each pointer event of the frame, in order; the UI's event system listens first.
    Event<void(const PointerEvent&)> OnPointer;

private:
    struct PointerState {
        glm::vec2 position{0.0f};
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
    };

    const Screen& _screen;
    std::vector<InputEvent> _queued;
    std::vector<PointerEvent> _frameEvents;
    std::map<int, PointerState> _pointers;
    glm::vec2 _lastPosition{0.0f};
    bool _backPressed = false;
    bool _backQueued = false;
    bool _enabled = true;
};

} // namespace quill
