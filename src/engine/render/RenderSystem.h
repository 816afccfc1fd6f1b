#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace quill {

class World;
class Screen;
class SpriteStore;

/// Turns the world into a frame: every base camera by depth, each followed by its overlay stack;
/// each camera draws its masks first, then its renderers by sorting layer, order and scene order.
class RenderSystem {
public:
    RenderSystem(World& world, SpriteStore& sprites, Screen& screen);

    void BuildFrame(DrawList& frame);
    /// What building a frame does short of drawing: the renderers' own preparation, such as laying out
    /// canvases and text, which the game reads back. For a display that shows nothing.
    void PrepareFrame();

    /// The colour around the portrait canvas.
    void SetLetterbox(Color color) { _letterbox = color; }

    /// The base camera that draws first, or null; the game's camera is found this way for touch input.
    Camera* MainCamera() const;

private:
    void CollectRenderers();
    void DrawCamera(QuadBatcher& batcher, Camera& camera, bool clear);

    World& _world;
    SpriteStore& _sprites;
    Screen& _screen;
    Color _letterbox = Color::Black();
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
};

} // namespace quill
