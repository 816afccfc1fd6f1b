#pragma once

#include "engine/scene/Node.h"

#include <glm/glm.hpp>

namespace quill {

class Camera;

/// What the event system knows about one pointer when it sends an event; handlers may mark it used.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};      // screen coordinates
    glm::vec2 pressPosition{0.0f}; // where the pointer went down
    glm::vec2 delta{0.0f};         // since the pointer's previous event
    /// The position in world units through the camera of what the pointer is over (or the main camera).
    glm::vec3 worldPosition{0.0f};
    ComponentRef<Camera> eventCamera;
    NodeRef hit;             // what the pointer is over now, handler or not
    NodeRef pointerEnter;    // the hovered node: the last hit that entry events went to
    NodeRef rawPointerPress; // what the pointer went down on
    NodeRef pointerPress;    // the node that took the press; it gets the release and the click
    NodeRef pointerDrag;     // the node that takes drag events
    bool dragging = false;
    bool eligibleForClick = false;
    /// Set by a handler to keep the event from the node's later components.
    bool used = false;

    void Use() { used = true; }
};

/// Receives a press on its node or one below it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

/// Receives the release of a press it took, wherever the pointer is then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

/// Receives a click: a press and a release on it, with no drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

/// Receives the start of a drag: a held pointer moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

/// Receives every move of a drag it takes; a node with this handler is what a drag goes to.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

/// Receives the end of a drag, when the pointer is released or cancelled.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// Learns that a pointer came over its node or one below it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

/// Learns that a pointer left its node and everything below it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

} // namespace quill
