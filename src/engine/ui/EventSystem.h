#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

#include <map>
#include <optional>

namespace quill {

class Camera;
class Canvas;
class RenderSystem;
class Screen;
class World;

/// Turns pointer events into interface events. For each event it finds what the pointer is over,
/// front to back: the graphics of every canvas (later cameras of the draw order first, then higher sorting
/// layer and order, then later in the hierarchy), then the world's pointer areas through the main camera.
/// It sends presses, releases, clicks, drags and hovering to the first node with a handler for the event,
/// from the hit node up. A hit graphic without any handler still hides what is behind it.
///
/// A press goes to the down handler (or else the click handler); its release goes to the same node,
/// and a click follows when the pointer is released over that node and no drag began. A drag begins
/// when a held pointer has moved the drag threshold from where it went down, and goes to the first drag
/// handler up from the pressed node. Each pointer is followed on its own, so touches do not mix.
class EventSystem {
public:
    /// How far a held pointer moves before it drags, in reference pixels of the canvas it pressed.
    static constexpr float DRAG_THRESHOLD_REFERENCE_PIXELS = 10.0f;
    /// The reference width that scales the threshold where no canvas was pressed.
    static constexpr float REFERENCE_WIDTH_PIXELS = 1080.0f;

    /// Listens to the input's pointer events ahead of every other listener.
    EventSystem(World& world, Input& input, const Screen& screen, RenderSystem& renderSystem);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// What a screen point is over, valid until the tree changes.
    struct Hit {
        Node* node = nullptr;
        Camera* camera = nullptr;
        Canvas* canvas = nullptr; // the canvas that draws the hit graphic; null for a pointer area
        glm::vec3 worldPosition{0.0f};
    };
    std::optional<Hit> Raycast(glm::vec2 screenPosition);

    /// Handles one pointer event; the input's events come here by themselves.
    void Process(const PointerEvent& event);

    /// What the event system knows about a pointer it follows, or null.
    const PointerEventData* PointerData(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        float dragThreshold = 0.0f; // screen pixels
    };

    void Press(PointerState& pointer, const std::optional<Hit>& hit);
    void Move(PointerState& pointer);
    void Release(PointerState& pointer, const std::optional<Hit>& hit, bool cancelled);
    void Observe(PointerState& pointer, glm::vec2 position, const std::optional<Hit>& hit);
    void Hover(PointerState& pointer, Node* target);

    World& _world;
    const Screen& _screen;
    RenderSystem& _renderSystem;
    std::map<int, PointerState> _pointers;
    Subscription _subscription;
};

} // namespace quill
