/*
 * Turns SDL events into the engine's input events, appended to the caller's list. `Map` sorts each
 * event by type and hands it to the mouse, finger or window mapping, or to `SetPaused`. The mapper
 * remembers which pointers are down and why the game is paused, so events must arrive in order.
 * Entering a pause ends every held pointer, and later moves and releases of those pointers are
 * then dropped.
 */
#include "platform/desktop/SdlEventMapper.h"

#include <SDL.h>

namespace quill {
namespace {

constexpr int MOUSE_POINTER = 0;
// The mouse has 0 and fingers count from 1, so the finger in slot 0 is pointer 1 and the two never
// clash.
constexpr int FIRST_TOUCH_POINTER = 1;

void Emit(std::vector<InputEvent>& out, InputEventType type, int pointer = 0, glm::vec2 position = {}) {
    out.push_back(InputEvent{.type = type, .pointerId = pointer, .position = position});
}

} // namespace

void SdlEventMapper::Map(const SDL_Event& event, const Scale& scale, std::vector<InputEvent>& out) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        MapMouse(event, scale, out);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        MapFinger(event, scale, out);
        break;
    case SDL_WINDOWEVENT:
        MapWindow(event, out);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(BACKGROUND, true, out);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(BACKGROUND, false, out);
        break;
    case SDL_KEYDOWN:
        // Holding the key down repeats the event, but only the first press counts as Back.
        if (event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            Emit(out, InputEventType::Back);
        }
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        Emit(out, InputEventType::Quit);
        break;
    default:
        break;
    }
}

void SdlEventMapper::MapMouse(const SDL_Event& event, const Scale& scale, std::vector<InputEvent>& out) {
    // SDL echoes every touch as a mouse event too; the finger events already carry it.
    const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    if (fromTouch) {
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        // Movement without the left button held is dropped, so a `PointerMove` from the mouse
        // always follows a `PointerDown`.
        if (_mouseHeld) {
            _mousePosition = glm::vec2{event.motion.x, event.motion.y} * scale.pixelsPerPoint;
            Emit(out, InputEventType::PointerMove, MOUSE_POINTER, _mousePosition);
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down == _mouseHeld) {
        return; // a release whose press went to another window, or a press we already saw
    }
    _mouseHeld = down;
    // SDL reports the mouse in window points: (100, 50) at 2 pixels per point becomes (200, 100).
    // The position is kept for a later cancel.
    _mousePosition = glm::vec2{event.button.x, event.button.y} * scale.pixelsPerPoint;
    Emit(out, down ? InputEventType::PointerDown : InputEventType::PointerUp, MOUSE_POINTER, _mousePosition);
}

void SdlEventMapper::MapFinger(const SDL_Event& event, const Scale& scale, std::vector<InputEvent>& out) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Finger coordinates are fractions of the window: (0.5, 0.25) on a 1000 by 800 drawable is
    // (500, 200).
    const glm::vec2 position = glm::vec2{touch.x, touch.y} * scale.drawableSize;
    if (event.type == SDL_FINGERDOWN) {
        const int slot = ClaimFinger(touch.touchId, touch.fingerId);
        _fingers[slot]->position = position;
        Emit(out, InputEventType::PointerDown, FIRST_TOUCH_POINTER + slot, position);
        return;
    }
    const std::optional<int> slot = FindFinger(touch.touchId, touch.fingerId);
    if (!slot) {
        return; // the finger was cancelled by a pause, or went down before the window existed
    }
    if (event.type == SDL_FINGERMOTION) {
        _fingers[*slot]->position = position;
        Emit(out, InputEventType::PointerMove, FIRST_TOUCH_POINTER + *slot, position);
        return;
    }
    // Frees the slot for the next finger, which may then get the same pointer id.
    _fingers[*slot].reset();
    Emit(out, InputEventType::PointerUp, FIRST_TOUCH_POINTER + *slot, position);
}

void SdlEventMapper::MapWindow(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // One resize arrives as several events; the game only needs to hear it once per poll.
        if (out.empty() || out.back().type != InputEventType::Resized) {
            Emit(out, InputEventType::Resized);
        }
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetPaused(MINIMISED, true, out);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetPaused(MINIMISED, false, out);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SetPaused(UNFOCUSED, true, out);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetPaused(UNFOCUSED, false, out);
        break;
    default:
        break;
    }
}

// Each reason is one bit, and only the change between none and some is reported. Losing focus and
// then minimising gives one `Paused`; restoring clears one bit, and `Resumed` comes only when
// focus returns as well.
void SdlEventMapper::SetPaused(std::uint8_t reason, bool on, std::vector<InputEvent>& out) {
    const bool wasPaused = _pauseReasons != 0;
    _pauseReasons = on ? _pauseReasons | reason : _pauseReasons & ~reason;
    const bool paused = _pauseReasons != 0;
    if (paused == wasPaused) {
        return;
    }
    if (paused) {
        // Releases that happen while away never reach the window, so held pointers end here.
        if (_mouseHeld) {
            _mouseHeld = false;
            // The cancels go out before `Paused`, each at the pointer's last known position, as
            // there is no event to take one from.
            Emit(out, InputEventType::PointerCancel, MOUSE_POINTER, _mousePosition);
        }
        for (std::size_t slot = 0; slot < _fingers.size(); ++slot) {
            if (_fingers[slot]) {
                Emit(out, InputEventType::PointerCancel, FIRST_TOUCH_POINTER + static_cast<int>(slot),
                     _fingers[slot]->position);
                _fingers[slot].reset();
            }
        }
    }
    Emit(out, paused ? InputEventType::Paused : InputEventType::Resumed);
}

// Both ids must match, since a finger is identified together with its touch device.
std::optional<int> SdlEventMapper::FindFinger(std::int64_t touch, std::int64_t finger) const {
    for (std::size_t slot = 0; slot < _fingers.size(); ++slot) {
        if (_fingers[slot] && _fingers[slot]->touch == touch && _fingers[slot]->finger == finger) {
            return static_cast<int>(slot);
        }
    }
    return std::nullopt;
}

// Returns the slot already held if the same finger goes down twice, else the lowest free one, and
// grows the list only when all are taken. With slots 0 and 1 held, lifting the first lets the next
// finger take slot 0 while the other keeps its pointer id. Slots are never removed, because that
// would shift the ids of fingers still down.
int SdlEventMapper::ClaimFinger(std::int64_t touch, std::int64_t finger) {
    if (const std::optional<int> held = FindFinger(touch, finger)) {
        return *held;
    }
    for (std::size_t slot = 0; slot < _fingers.size(); ++slot) {
        if (!_fingers[slot]) {
            _fingers[slot] = HeldFinger{.touch = touch, .finger = finger};
            return static_cast<int>(slot);
        }
    }
    _fingers.push_back(HeldFinger{.touch = touch, .finger = finger});
    return static_cast<int>(_fingers.size() - 1);
}

} // namespace quill
