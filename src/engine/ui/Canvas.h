#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"

#include <boost/describe.hpp>
#include <functional>
#include <string>

namespace quill {

class Graphic;

enum class CanvasRenderMode { ScreenSpaceCamera, WorldSpace };
BOOST_DESCRIBE_ENUM(CanvasRenderMode, ScreenSpaceCamera, WorldSpace)

/// How a screen-space canvas fits its reference resolution to the screen: by `matchWidthOrHeight`, or
/// expanding so that the whole reference rectangle shows on any shape (it keeps the width on screens
/// narrower than the reference and the height on wider ones).
enum class CanvasScreenMatch { WidthOrHeight, Expand };
BOOST_DESCRIBE_ENUM(CanvasScreenMatch, WidthOrHeight, Expand)

/// The root of an interface, which lays out every rectangle under it and draws every graphic under it in
/// hierarchy order, at its own place in the sorting order.
///
/// In ScreenSpaceCamera mode a root canvas measures the screen in canvas units: the reference resolution
/// scaled to the screen's shape, keeping its width, its height or a blend (`matchWidthOrHeight` from 0 to
/// 1), so that one canvas unit is one reference pixel. It then places and scales its node `planeDistance`
/// in front of its camera to cover the camera's view exactly, and only that camera draws it; it should be
/// a root node. In WorldSpace mode it stays where its node is, with its rectangle's own size, and any
/// camera that draws its layer draws it. A canvas under another draws as part of it, unless it overrides
/// sorting: then it draws its part itself, at its own sorting layer and order.
class Canvas : public Renderer {
public:
    struct Props {
        CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceCamera;
        std::string camera; // path of the camera's node in the canvas's scene; empty for the main camera
        float planeDistance = 100.0f; // world units in front of the camera
        glm::vec2 referenceResolution{1080.0f, 1920.0f};
        CanvasScreenMatch screenMatch = CanvasScreenMatch::WidthOrHeight;
        float matchWidthOrHeight = 0.0f;
        std::string sortingLayer = "Default";
        int order = 0;
        bool overrideSorting = false;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (renderMode, camera, planeDistance, referenceResolution, screenMatch,
                          matchWidthOrHeight, sortingLayer, order, overrideSorting),
                         (), ())

    explicit Canvas(Node& node) : Renderer(node) {}
    void Configure(const Props& props);

    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
    void SetCameraPath(std::string path);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    /// The nearest canvas on the node or above it, or null.
    static Canvas* Of(const Node& node);
    bool IsRoot() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    /// The canvas that draws this one's graphics: the nearest, from here up, that is a root or overrides
    /// sorting.
    Canvas& DrawingCanvas();

    /// The camera the root canvas covers, or that a world-space one is hit through; null when there is none.
    Camera* GetCamera();
    /// Screen pixels per canvas unit.
    float ScaleFactor();

    /// Sizes and places a root canvas, then lays out every active rectangle under it, parents first.
    /// A canvas under another leaves this to its root.
    void UpdateLayout();

    /// Calls `visit` for every graphic this canvas draws, in drawing order, with the groups' state over it.
    void ForEachGraphic(const std::function<void(Graphic&, const GroupState&)>& visit);

    void BeforeRender() override { UpdateLayout(); }
    void Emit(QuadBatcher& batcher, RenderContext& context) override;

private:
    void PlaceOverCamera();
    void LayOut(Node& node);
    void Visit(Node& node, GroupState state, const std::function<void(Graphic&, const GroupState&)>& visit);

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceCamera;
    std::string _cameraPath;
    float _planeDistance = 100.0f;
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    CanvasScreenMatch _screenMatch = CanvasScreenMatch::WidthOrHeight;
    float _match = 0.0f;
    bool _overrideSorting = false;
    ComponentRef<Camera> _camera;
    float _scaleFactor = 1.0f;
    bool _cameraMissingLogged = false;
    bool _rectMissingLogged = false;
};

} // namespace quill
