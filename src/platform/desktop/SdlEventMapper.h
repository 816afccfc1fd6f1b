#pragma once

#include "engine/ports/IWindow.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

union SDL_Event;

namespace quill {

/// Turns SDL's events into the engine's input events, keeping track of held pointers and of
/// whether the application is in the background.
class SdlEventMapper {
public:
    /// How the window's points map onto the drawable at the time of the event.
    struct Scale {
        glm::vec2 pixelsPerPoint{1.0f};
        glm::vec2 drawableSize{0.0f};
    };

    void Map(const SDL_Event& event, const Scale& scale, std::vector<InputEvent>& out);

private:
    /// Why the game should not be running; any one of them pauses it.
    enum PauseReason : std::uint8_t {
        BACKGROUND = 1 << 0,
        MINIMISED = 1 << 1,
        UNFOCUSED = 1 << 2,
    };
    struct HeldFinger {
        std::int64_t touch = 0;
        std::int64_t finger = 0;
        glm::vec2 position{0.0f};
    };

    void MapMouse(const SDL_Event& event, const Scale& scale, std::vector<InputEvent>& out);
    void MapFinger(const SDL_Event& event, const Scale& scale, std::vector<InputEvent>& out);
    void MapWindow(const SDL_Event& event, std::vector<InputEvent>& out);
    void SetPaused(std::uint8_t reason, bool on, std::vector<InputEvent>& out);
    std::optional<int> FindFinger(std::int64_t touch, std::int64_t finger) const;
    int ClaimFinger(std::int64_t touch, std::int64_t finger);

    bool _mouseHeld = false;
    glm::vec2 _mousePosition{0.0f};
    // Slot i is pointer i + 1, so a finger keeps its pointer id while others come and go.
    std::vector<std::optional<HeldFinger>> _fingers;
    std::uint8_t _pauseReasons = 0;
};

} // namespace quill
