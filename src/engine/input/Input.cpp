/*
 * Collects platform events as they arrive and turns them into per-frame pointer state. `Feed` only
 * queues; `BeginFrame` drains the queue, converts positions through the screen, updates each
 * pointer's state and then raises `OnPointer`. The query methods read that state, so their answers
 * change only when `BeginFrame` runs or input is enabled or disabled.
 */
#include "engine/input/Input.h"

#include "engine/render/Screen.h"

namespace quill {

void Input::Feed(const InputEvent& event) {
    switch (event.type) {
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::PointerUp:
    case InputEventType::PointerCancel:
        _queued.push_back(event);
        break;
    case InputEventType::Back:
        // A flag rather than a queue entry: several Back events before one `BeginFrame` count as a
        // single press.
        _backQueued = true;
        break;
    default:
        break;
    }
}

void Input::BeginFrame() {
    _frameEvents.clear();
    // Reads and resets in one step, so a press is reported for exactly one frame.
    _backPressed = std::exchange(_backQueued, false);
    for (auto& [id, state] : _pointers) {
        state.wentDown = false;
        state.wentUp = false;
    }
    std::vector<InputEvent> queued;
    // Handlers raised below may call `Feed`; swapping the queue out keeps this loop's iterators
    // valid and leaves such events for the next frame.
    queued.swap(_queued);
    for (const InputEvent& event : queued) {
        PointerEvent pointer;
        pointer.pointerId = event.pointerId;
        pointer.position = _screen.DrawableToScreen(event.position);
        PointerState& state = _pointers[event.pointerId];
        switch (event.type) {
        case InputEventType::PointerDown:
            pointer.phase = PointerPhase::Down;
            state.held = true;
            // A down and an up in the same batch leave both flags set and `held` false, so a quick
            // tap is still seen.
            state.wentDown = true;
            break;
        case InputEventType::PointerMove:
            pointer.phase = PointerPhase::Move;
            break;
        case InputEventType::PointerUp:
            pointer.phase = PointerPhase::Up;
            state.held = false;
            state.wentUp = true;
            break;
        default:
            pointer.phase = PointerPhase::Cancel;
            state.held = false;
            state.wentUp = true;
            break;
        }
        state.position = pointer.position;
        _lastPosition = pointer.position;
        // Checked after the state update, so a pointer released while input is disabled does not
        // stay held.
        if (!_enabled) {
            continue;
        }
        _frameEvents.push_back(pointer);
        OnPointer(pointer);
    }
}

bool Input::IsHeld(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.held;
}

bool Input::WentDown(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.wentDown && _enabled;
}

bool Input::WentUp(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.wentUp && _enabled;
}

glm::vec2 Input::Position(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() ? found->second.position : _lastPosition;
}

int Input::HeldCount() const {
    int count = 0;
    for (const auto& [id, state] : _pointers) {
        count += state.held ? 1 : 0;
    }
    return count;
}

} // namespace quill
