/*
 * Turns raw pointer events into enter, exit, down, up, click and drag calls on nodes. Process
 * raycasts for the node under the pointer, has Observe record position and hit in that pointer's
 * data, then runs Hover with Press, Move or Release. State is kept per pointer id between events,
 * so several touches can press and drag independently. Handlers are sought from the hit node
 * upwards, and since they may change the tree, nodes are held through references and read again
 * after calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerArea.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace quill {

namespace {

/// The mouse keeps hovering after a release; a lifted touch is nowhere.
constexpr int MOUSE_POINTER_ID = 0;

// Only active and enabled components count, so a node whose handlers are all disabled lets the
// search go on to its parent.
template <class Handler>
bool HasHandler(const Node& node) {
    for (const auto& component : node.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

template <class Handler>
Node* FindHandler(Node* from) {
    for (Node* node = from; node != nullptr; node = node->Parent()) {
        if (HasHandler<Handler>(*node)) {
            return node;
        }
    }
    return nullptr;
}

/// Sends an event to every handler of it on one node, until one uses the event.
template <class Handler>
void Execute(Node* node, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    if (node == nullptr) {
        return;
    }
    const std::vector<std::shared_ptr<Component>> components =
        node->Components(); // handlers may change the node
    // The same data travels through many sends, and a mark left by an earlier event would stop
    // this one after its first handler.
    data.used = false;
    for (const auto& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        // Activity is checked just before each call, because an earlier handler in the loop may
        // have disabled this component.
        if (handler != nullptr && component->IsActiveAndEnabled()) {
            (handler->*method)(data);
            if (data.used) {
                return;
            }
        }
    }
}

/// Sends an event to the first node with a handler for it, from `from` up; returns that node.
template <class Handler>
Node* ExecuteUp(Node* from, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    Node* target = FindHandler<Handler>(from);
    Execute(target, data, method);
    return target;
}

// A null node has no ancestors, so the answer is then false for any real ancestor.
bool IsAncestorOrSelf(const Node* ancestor, const Node* node) {
    for (const Node* at = node; at != nullptr; at = at->Parent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

/// The scene's cameras in the order their passes draw: each base camera by depth, then its overlays.
std::unordered_map<const Camera*, int> DrawRanks(const std::vector<Camera*>& cameras) {
    std::vector<Camera*> bases;
    for (Camera* camera : cameras) {
        if (camera->Role() == CameraRole::Base) {
            bases.push_back(camera);
        }
    }
    // The stable sort keeps cameras of equal depth in the order they were collected.
    std::stable_sort(bases.begin(), bases.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    std::unordered_map<const Camera*, int> ranks;
    int rank = 0;
    for (Camera* base : bases) {
        ranks[base] = rank++;
        for (Camera* overlay : base->Stack()) {
            // An overlay shared by two bases keeps its first rank. Base A with overlays X and Y,
            // then base B, gives 0, 1, 2 and 3; a skipped number does no harm, as ranks are only
            // compared.
            ranks.try_emplace(overlay, rank++);
        }
    }
    return ranks;
}

/// Everything a raycast looks at, in hierarchy order.
struct Targets {
    std::vector<Canvas*> canvases; // those that draw their own part
    std::vector<PointerArea*> areas;
    std::vector<Camera*> cameras;

    void Collect(Node& node) {
        if (!node.IsActiveSelf() || node.IsDestroyed()) {
            return;
        }
        for (const auto& component : node.Components()) {
            if (!component->IsEnabled() || component->IsDestroyed()) {
                continue;
            }
            // A nested canvas that does not draw itself is left out, because its graphics are
            // visited through its drawing canvas; listing it would test them twice.
            if (auto* canvas = dynamic_cast<Canvas*>(component.get());
                canvas && &canvas->DrawingCanvas() == canvas) {
                canvases.push_back(canvas);
            } else if (auto* area = dynamic_cast<PointerArea*>(component.get())) {
                areas.push_back(area);
            } else if (auto* camera = dynamic_cast<Camera*>(component.get())) {
                cameras.push_back(camera);
            }
        }
        for (const auto& child : node.Children()) {
            Collect(*child);
        }
    }
};

} // namespace

// Connecting at the front runs this slot before the ones already connected to the input's signal.
EventSystem::EventSystem(World& world, Input& input, const Screen& screen, RenderSystem& renderSystem)
    : _world(world), _screen(screen), _renderSystem(renderSystem),
      _subscription(input.OnPointer.connect([this](const PointerEvent& event) { Process(event); },
                                            boost::signals2::at_front)) {}

// The returned pointer is valid only while the entry exists; the entry goes when a touch is lifted
// or any pointer is cancelled.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() ? &found->second.data : nullptr;
}

// Tests canvases from front to back and pointer areas only afterwards, so a graphic that is hit
// wins over an area whatever the area's order.
std::optional<EventSystem::Hit> EventSystem::Raycast(glm::vec2 screenPosition) {
    Targets targets;
    for (Scene* scene : _world.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            targets.Collect(*root);
        }
    }
    const std::unordered_map<const Camera*, int> ranks = DrawRanks(targets.cameras);
    struct Candidate {
        Canvas* canvas;
        Camera* camera;
        std::tuple<int, int, int, std::size_t> front; // larger draws later, so lies in front
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < targets.canvases.size(); ++i) {
        Canvas* canvas = targets.canvases[i];
        if (canvas->IsRoot()) {
            canvas->UpdateLayout(); // hit what the next frame will draw
        }
        Camera* camera = canvas->GetCamera();
        if (camera == nullptr) {
            continue;
        }
        const auto rank = ranks.find(camera);
        // The tuple compares camera rank first, then sorting layer, order and position in the
        // hierarchy: (1, 0, 0, 0) lies in front of (0, 2, 5, 1). A camera without a rank gets -1
        // and falls behind the ranked ones. The index is unique, so there are no ties and a plain
        // sort is enough.
        candidates.push_back({canvas,
                              camera,
                              {rank != ranks.end() ? rank->second : -1, canvas->SortingLayerIndex(),
                               canvas->SortingOrder(), i}});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.front > b.front; });
    for (const Candidate& candidate : candidates) {
        const glm::vec3 world = candidate.camera->ScreenToWorldPoint({screenPosition, 0.0f});
        std::vector<Graphic*> graphics;
        candidate.canvas->ForEachGraphic([&graphics](Graphic& graphic, const GroupState& state) {
            if (graphic.IsRaycastTarget() && state.blocksRaycasts) {
                graphics.push_back(&graphic);
            }
        });
        // Graphics were gathered in drawing order, so going backwards meets the topmost first.
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            const glm::vec3 local = (*graphic)->GetNode().InverseTransformPoint(world);
            if ((*graphic)->Raycast(glm::vec2{local})) {
                return Hit{&(*graphic)->GetNode(), candidate.camera, candidate.canvas, world};
            }
        }
    }
    Camera* main = _renderSystem.MainCamera();
    if (main == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 world = main->ScreenToWorldPoint({screenPosition, 0.0f});
    // Reversing before the stable sort lets the area later in the hierarchy win among equal
    // orders.
    std::reverse(targets.areas.begin(), targets.areas.end());
    std::stable_sort(targets.areas.begin(), targets.areas.end(),
                     [](const PointerArea* a, const PointerArea* b) { return a->Order() > b->Order(); });
    for (PointerArea* area : targets.areas) {
        if (area->Contains(glm::vec2{world})) {
            return Hit{&area->GetNode(), main, nullptr, world};
        }
    }
    return std::nullopt;
}

void EventSystem::Process(const PointerEvent& event) {
    PointerState& pointer = _pointers[event.pointerId];
    pointer.data.pointerId = event.pointerId;
    if (event.phase == PointerPhase::Down && pointer.pressed) {
        // Ending the old press as cancelled sends its up and end-drag calls but no click, so a
        // handler's down is closed before the next one starts.
        Release(pointer, Raycast(pointer.data.position), true); // its release never came
    }
    const std::optional<Hit> hit = Raycast(event.position);
    // Position and hit are recorded before any handler is called, so handlers read this event's
    // values.
    Observe(pointer, event.position, hit);
    switch (event.phase) {
    case PointerPhase::Down:
        // Hovering first means a new touch enters a node before it presses it.
        Hover(pointer, hit ? hit->node : nullptr);
        Press(pointer, hit);
        break;
    case PointerPhase::Move:
        Hover(pointer, hit ? hit->node : nullptr);
        Move(pointer);
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        Release(pointer, hit, event.phase == PointerPhase::Cancel);
        break;
    }
    if (event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel) {
        if (event.pointerId != MOUSE_POINTER_ID || event.phase == PointerPhase::Cancel) {
            // The exits come after the up and the click. The entry must be erased last, because
            // pointer refers into the map.
            Hover(pointer, nullptr);
            _pointers.erase(event.pointerId);
        } else {
            Hover(pointer, hit ? hit->node : nullptr);
        }
    }
}

void EventSystem::Observe(PointerState& pointer, glm::vec2 position, const std::optional<Hit>& hit) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    data.hit = hit ? hit->node : nullptr;
    Camera* camera = hit ? hit->camera : _renderSystem.MainCamera();
    data.eventCamera = camera;
    // With neither a hit nor a main camera the world position keeps its previous value.
    if (hit) {
        data.worldPosition = hit->worldPosition;
    } else if (camera != nullptr) {
        data.worldPosition = camera->ScreenToWorldPoint({position, 0.0f});
    }
}

void EventSystem::Press(PointerState& pointer, const std::optional<Hit>& hit) {
    PointerEventData& data = pointer.data;
    Node* target = hit ? hit->node : nullptr;
    // A touch's entry is new at its press, so the delta from Observe measures no real movement.
    data.delta = glm::vec2{0.0f};
    data.pressPosition = data.position;
    data.dragging = false;
    data.eligibleForClick = true;
    data.rawPointerPress = target;
    pointer.pressed = true;
    // The threshold is compared with screen pixels, so it grows with the canvas: at a scale factor
    // of 2 a drag must travel twice as many pixels as at 1. Without a canvas the screen's width
    // sets the scale.
    const float scale = hit && hit->canvas != nullptr
                            ? hit->canvas->ScaleFactor()
                            : static_cast<float>(_screen.Width()) / REFERENCE_WIDTH_PIXELS;
    pointer.dragThreshold = DRAG_THRESHOLD_REFERENCE_PIXELS * scale;

    Node* pressed = ExecuteUp(target, data, &IPointerDownHandler::OnPointerDown);
    // A node that handles only clicks must still be remembered as pressed, or Release would have
    // nothing to match its click against.
    if (pressed == nullptr) {
        pressed = FindHandler<IPointerClickHandler>(target);
    }
    data.pointerPress = pressed;
    // The drag handler is looked up again: a down handler may have changed the tree.
    data.pointerDrag = FindHandler<IDragHandler>(data.rawPointerPress.Get());
}

void EventSystem::Move(PointerState& pointer) {
    PointerEventData& data = pointer.data;
    Node* drag = data.pointerDrag.Get();
    if (!pointer.pressed || drag == nullptr) {
        return;
    }
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= pointer.dragThreshold) {
        Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
        data.eligibleForClick = false;
        // A drag on another node takes over from the press: the pressed node gets its up now, and
        // clearing the reference keeps Release from sending a second. When both are the same node,
        // its up waits for the release.
        if (Node* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != drag) {
            Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
            data.pointerPress = nullptr;
        }
    }
    if (data.dragging) {
        // The reference is read again because the begin-drag or up handler may have removed the
        // node.
        Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
    }
}

void EventSystem::Release(PointerState& pointer, const std::optional<Hit>& hit, bool cancelled) {
    PointerEventData& data = pointer.data;
    if (!pointer.pressed) {
        return;
    }
    pointer.pressed = false;
    if (data.dragging) {
        Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    Node* pressed = data.pointerPress.Get();
    Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
    // A click needs a press that neither was cancelled nor became a drag, a node the up handler
    // left in place, and a release whose nearest click handler is that same node. Pressing a
    // button's label and releasing on its icon clicks the button, if neither child has handlers of
    // its own.
    if (!cancelled && data.eligibleForClick && pressed != nullptr && data.pointerPress.Get() == pressed &&
        FindHandler<IPointerClickHandler>(hit ? hit->node : nullptr) == pressed) {
        Execute(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

// Moving from A/B/C to A/B/D finds B as the shared node, so C gets an exit and D an enter while A
// and B get nothing. With a null target no node is shared, and the whole chain gets exits.
void EventSystem::Hover(PointerState& pointer, Node* target) {
    PointerEventData& data = pointer.data;
    Node* previous = data.pointerEnter.Get();
    if (previous == target) {
        return;
    }
    // Nodes above both keep the pointer; only the branches below the shared ancestor change.
    const Node* shared = previous;
    while (shared != nullptr && !IsAncestorOrSelf(shared, target)) {
        shared = shared->Parent();
    }
    // Both lists are built before any handler runs and hold references, so a handler that changes
    // the tree cannot disturb the walk; Execute ignores a reference that yields null.
    std::vector<NodeRef> leaving;
    for (Node* node = previous; node != nullptr && node != shared; node = node->Parent()) {
        leaving.emplace_back(node);
    }
    std::vector<NodeRef> entering;
    for (Node* node = target; node != nullptr && node != shared; node = node->Parent()) {
        entering.emplace_back(node);
    }
    // Set before the calls, so exit and enter handlers already see the new target in the data.
    data.pointerEnter = target;
    for (const NodeRef& node : leaving) {
        Execute(node.Get(), data, &IPointerExitHandler::OnPointerExit);
    }
    for (const NodeRef& node : entering) {
        Execute(node.Get(), data, &IPointerEnterHandler::OnPointerEnter);
    }
}

} // namespace quill
