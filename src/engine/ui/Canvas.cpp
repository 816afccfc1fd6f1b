/*
 * Lays out the interface under a node and emits its graphics. Before rendering, a root canvas in
 * camera mode fits its size and scale to the camera's view, then walks its subtree to apply
 * rectangles and run layout controllers; nested canvases leave that to the root. Emitting walks
 * the tree again, and a drawing canvas skips the parts of nested canvases that override sorting.
 * In camera mode ScaleFactor returns what the last placement stored, so it is current only after
 * UpdateLayout.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace quill {

void Canvas::Configure(const Props& props) {
    _renderMode = props.renderMode;
    SetCameraPath(props.camera);
    _planeDistance = props.planeDistance;
    _referenceResolution = props.referenceResolution;
    _screenMatch = props.screenMatch;
    _match = props.matchWidthOrHeight;
    SetSortingLayer(props.sortingLayer);
    SetSortingOrder(props.order);
    _overrideSorting = props.overrideSorting;
}

void Canvas::SetCameraPath(std::string path) {
    _cameraPath = std::move(path);
    // Dropping the cached camera forces a lookup by the new path, and resetting the flag lets a
    // failure of that path be logged once too.
    _camera = {};
    _cameraMissingLogged = false;
}

Canvas* Canvas::Of(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRoot() const {
    const Node* parent = GetNode().Parent();
    return parent == nullptr || Of(*parent) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // The climb goes on to the top of the tree, so the last canvas found, the highest, wins.
    for (const Node* at = GetNode().Parent(); at != nullptr; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

const Canvas& Canvas::RootCanvas() const {
    return const_cast<Canvas*>(this)->RootCanvas();
}

Canvas& Canvas::DrawingCanvas() {
    for (Canvas* canvas = this;;) {
        if (canvas->_overrideSorting || canvas->IsRoot()) {
            return *canvas;
        }
        // Not being a root guarantees both a parent and a canvas above, so neither dereference can
        // meet null.
        canvas = Of(*canvas->GetNode().Parent());
    }
}

Camera* Canvas::GetCamera() {
    if (!IsRoot()) {
        return RootCanvas().GetCamera();
    }
    // The cached camera serves while it is active and enabled; otherwise the lookup below runs
    // again.
    if (Camera* camera = _camera.Get(); camera != nullptr && camera->IsActiveAndEnabled()) {
        return camera;
    }
    Camera* found = nullptr;
    if (!_cameraPath.empty()) {
        const Scene* scene = GetNode().GetScene();
        const Node* node = scene != nullptr ? scene->Find(_cameraPath) : nullptr;
        found = node != nullptr ? node->GetComponent<Camera>() : nullptr;
        if (found == nullptr && !_cameraMissingLogged) {
            _cameraMissingLogged = true;
            GetWorld().GetLog().Error("canvas {}: no camera at {}", GetNode().Name(), _cameraPath);
        }
    } else if (const RenderSystem* render = GetWorld().EngineContainer().TryResolve<RenderSystem>()) {
        found = render->MainCamera();
    }
    _camera = found;
    return found;
}

float Canvas::ScaleFactor() {
    Canvas& root = RootCanvas();
    if (root._renderMode == CanvasRenderMode::ScreenSpaceCamera) {
        return root._scaleFactor;
    }
    const Screen* screen = GetWorld().EngineContainer().TryResolve<Screen>();
    const Camera* camera = root.GetCamera();
    if (screen == nullptr || camera == nullptr || camera->OrthographicSize() <= 0.0f) {
        return 1.0f;
    }
    // The orthographic size is half the view's height. With 1920 pixels and size 5 this gives 192
    // pixels per world unit, and a canvas with world scale 0.01 then has 1.92 pixels per unit.
    const float pixelsPerWorldUnit =
        static_cast<float>(screen->Height()) / (2.0f * camera->OrthographicSize());
    return pixelsPerWorldUnit * std::abs(GetNode().WorldScale().y);
}

void Canvas::UpdateLayout() {
    if (!IsRoot()) {
        return;
    }
    if (GetNode().GetComponent<RectTransform>() == nullptr) {
        if (!_rectMissingLogged) {
            _rectMissingLogged = true;
            GetWorld().GetLog().Error("canvas {} has no RectTransform", GetNode().Name());
        }
        return;
    }
    if (_renderMode == CanvasRenderMode::ScreenSpaceCamera) {
        PlaceOverCamera();
    }
    LayOut(GetNode());
}

void Canvas::PlaceOverCamera() {
    const Camera* camera = GetCamera();
    const Screen* screen = GetWorld().EngineContainer().TryResolve<Screen>();
    if (camera == nullptr || screen == nullptr || screen->Width() <= 0 || screen->Height() <= 0) {
        return;
    }
    const glm::vec2 pixels{static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
    // Blending logarithms treats doubling and halving as equal opposites: at twice the reference
    // width and half its height they are 1 and -1, and a match of 0.5 gives 0, a factor of 1.
    const float widthScale = std::log2(pixels.x / _referenceResolution.x);
    const float heightScale = std::log2(pixels.y / _referenceResolution.y);
    // Expand takes the smaller of the two factors, so neither side of the canvas falls below the
    // reference. A 1080 by 2400 screen against 1080 by 1920 keeps the width: factor 1, size 1080
    // by 2400.
    const float match =
        _screenMatch == CanvasScreenMatch::Expand ? (heightScale < widthScale ? 1.0f : 0.0f) : _match;
    _scaleFactor = std::exp2(widthScale + (heightScale - widthScale) * match);
    const glm::vec2 size = pixels / _scaleFactor;

    RectTransform& rect = *GetNode().GetComponent<RectTransform>();
    rect.SetSizeDelta(size);
    const float worldPerUnit = 2.0f * camera->OrthographicSize() / size.y;
    const glm::vec3 eye = camera->GetNode().WorldPosition();
    Node& node = GetNode();
    const glm::vec3 parentScale = node.Parent() != nullptr ? node.Parent()->WorldScale() : glm::vec3{1.0f};
    node.SetLocalRotation(0.0f);
    // Dividing by the parent's scale cancels it, so a canvas unit spans worldPerUnit in the world
    // whatever the parent's scale.
    node.SetLocalScale({worldPerUnit / parentScale.x, worldPerUnit / parentScale.y, 1.0f});
    // The node sits at the rectangle's pivot, not its centre. A pivot of 0.5 needs no offset; a
    // pivot of 0 moves the node half the size towards negative x and y, which keeps the rectangle
    // centred on the camera.
    const glm::vec2 pivotOffset = (rect.Pivot() - 0.5f) * size * worldPerUnit;
    node.SetWorldPosition({glm::vec2{eye} + pivotOffset, eye.z + _planeDistance});
}

void Canvas::LayOut(Node& node) {
    if (!node.IsActiveSelf() || node.IsDestroyed()) {
        return;
    }
    // This canvas's own rectangle is the frame for the rest: PlaceOverCamera has sized it, or in
    // world space it keeps its own size.
    if (&node != &GetNode()) {
        if (RectTransform* rect = node.GetComponent<RectTransform>()) {
            rect->ApplyLayout();
        }
    }
    // Controllers run after the node's own rectangle is applied and before its children are
    // visited, so what they set is in place when the children are laid out.
    for (const auto& component : node.Components()) {
        if (auto* controller = dynamic_cast<ILayoutController*>(component.get());
            controller != nullptr && component->IsEnabled() && !component->IsDestroyed()) {
            controller->UpdateLayout();
        }
    }
    for (const auto& child : node.Children()) {
        LayOut(*child);
    }
}

void Canvas::ForEachGraphic(const std::function<void(Graphic&, const GroupState&)>& visit) {
    const Node* parent = GetNode().Parent();
    // Visit applies the groups on this node itself, so the starting state comes from the parent. A
    // nested canvas that draws itself thus still fades with the groups above it.
    Visit(GetNode(), parent != nullptr ? CanvasGroup::StateAt(*parent) : GroupState{}, visit);
}

void Canvas::Visit(Node& node, GroupState state,
                   const std::function<void(Graphic&, const GroupState&)>& visit) {
    if (!node.IsActiveSelf() || node.IsDestroyed()) {
        return;
    }
    if (const Canvas* canvas = node.GetComponent<Canvas>();
        canvas != nullptr && (!canvas->IsEnabled() || (canvas != this && canvas->_overrideSorting))) {
        return; // a switched-off canvas hides its part; one that overrides sorting draws it itself
    }
    // The state is a copy for this call, so a group reaches the node's subtree but not its
    // siblings.
    state = state.With(node);
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic != nullptr && graphic->IsEnabled() && !graphic->IsDestroyed()) {
            visit(*graphic, state);
        }
    }
    for (const auto& child : node.Children()) {
        Visit(*child, state, visit);
    }
}

void Canvas::Emit(QuadBatcher& batcher, RenderContext& context) {
    if (&DrawingCanvas() != this) {
        return;
    }
    // The root's mode decides for nested canvases too. With no camera found, the comparison fails
    // for every context and nothing is drawn.
    if (RootCanvas()._renderMode == CanvasRenderMode::ScreenSpaceCamera && &context.camera != GetCamera()) {
        return;
    }
    ForEachGraphic([&](Graphic& graphic, const GroupState& state) {
        graphic.EmitGraphic(batcher, context.sprites, state.alpha);
    });
}

} // namespace quill
