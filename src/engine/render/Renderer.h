#pragma once

#include "engine/render/QuadBatcher.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>
#include <string>

namespace quill {

class Camera;
class SpriteStore;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
BOOST_DESCRIBE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// What a renderer may use while it emits its quads.
struct RenderContext {
    SpriteStore& sprites;
    const Camera& camera;
};

/// Something drawn by cameras: it has a place in the sorting order (layer, then order within it) and
/// emits its quads when its turn comes.
class Renderer : public Component {
public:
    explicit Renderer(Node& node) : Component(node) {}

    int SortingLayerIndex() const { return _sortingLayer; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    /// Looks the name up among the engine's sorting layers; an unknown name is an error.
    void SetSortingLayer(const std::string& name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Called once per frame on every active renderer before any camera draws, to lay itself out.
    virtual void BeforeRender() {}

    /// Sprite masks write the stencil before anything else of their camera draws.
    virtual bool IsMask() const { return false; }
    virtual void Emit(QuadBatcher& batcher, RenderContext& context) = 0;

protected:
    static QuadState StateFor(MaskInteraction interaction, TextureId texture, MaterialKind material);

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

} // namespace quill
