/*
 * Builds a frame by sorting the world's renderers and cameras, letting the renderers prepare, and
 * then emitting them once per camera into a pass of its own. The sorted lists are members refilled
 * by PrepareFrame, so DrawCamera relies on that having run first. Batching is left to QuadBatcher,
 * which keeps the visible order set up here.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Screen.h"
#include "engine/render/SpriteStore.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace quill {

RenderSystem::RenderSystem(World& world, SpriteStore& sprites, Screen& screen)
    : _world(world), _sprites(sprites), _screen(screen) {}

void RenderSystem::CollectRenderers() {
    // The world keeps these lists between frames; sorting layers and orders may change without it.
    _renderers = _world.ActiveComponentsOf<Renderer>();
    _cameras = _world.ActiveComponentsOf<Camera>();
    // Scene order breaks ties: each renderer keeps its place among equals.
    std::vector<std::size_t> order(_renderers.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // std::sort does not keep equals in place, so the index is the last key. Layer and order pairs
    // (0, 5), (0, 1), (0, 5) come out as indices 1, 0, 2.
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const Renderer* left = _renderers[a];
        const Renderer* right = _renderers[b];
        if (left->SortingLayerIndex() != right->SortingLayerIndex()) {
            return left->SortingLayerIndex() < right->SortingLayerIndex();
        }
        if (left->SortingOrder() != right->SortingOrder()) {
            return left->SortingOrder() < right->SortingOrder();
        }
        return a < b;
    });
    std::vector<Renderer*> sorted;
    sorted.reserve(order.size());
    for (const std::size_t index : order) {
        sorted.push_back(_renderers[index]);
    }
    _renderers.swap(sorted);
    std::sort(_cameras.begin(), _cameras.end(),
              [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

// Asks the world directly instead of using the sorted list, so it works before any frame is built.
// Among equal depths the first in the world's list wins.
Camera* RenderSystem::MainCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : _world.ActiveComponentsOf<Camera>()) {
        if (camera->Role() == CameraRole::Base && (best == nullptr || camera->Depth() < best->Depth())) {
            best = camera;
        }
    }
    return best;
}

void RenderSystem::DrawCamera(QuadBatcher& batcher, Camera& camera, bool clear) {
    DrawPass pass;
    pass.viewProjection = camera.ViewProjection();
    pass.viewport = _screen.Viewport();
    // A base camera without a colour clears to black. An overlay gets no clear colour, so it keeps
    // what lies beneath, and its pass is dropped if it draws nothing.
    pass.clearColor = clear ? camera.ClearColor().value_or(Color::Black()) : std::optional<Color>{};
    pass.clearStencil = true;
    batcher.BeginPass(std::move(pass));
    RenderContext context{_sprites, camera};
    // Masks go first because later quads test the stencil they write. The active check is repeated
    // for each camera, so a renderer switched off during BeforeRender is not emitted.
    for (Renderer* renderer : _renderers) {
        if (renderer->IsMask() && renderer->IsActiveAndEnabled() &&
            camera.Draws(renderer->GetNode().Layer())) {
            renderer->Emit(batcher, context);
        }
    }
    for (Renderer* renderer : _renderers) {
        if (!renderer->IsMask() && renderer->IsActiveAndEnabled() &&
            camera.Draws(renderer->GetNode().Layer())) {
            renderer->Emit(batcher, context);
        }
    }
    batcher.EndPass();
}

// Sorting comes before BeforeRender, so a layer or order changed there takes effect in the next
// frame.
void RenderSystem::PrepareFrame() {
    CollectRenderers();
    for (Renderer* renderer : _renderers) {
        if (renderer->IsActiveAndEnabled()) {
            renderer->BeforeRender();
        }
    }
}

void RenderSystem::BuildFrame(DrawList& frame) {
    frame.Clear();
    frame.letterbox = _letterbox;
    PrepareFrame();
    QuadBatcher batcher{frame};
    // The list holds overlays as well; they are skipped here and drawn only through the stack of a
    // base camera, so one found in two stacks is drawn twice.
    for (Camera* camera : _cameras) {
        if (camera->Role() != CameraRole::Base || !camera->IsActiveAndEnabled()) {
            continue;
        }
        DrawCamera(batcher, *camera, true);
        for (Camera* overlay : camera->Stack()) {
            if (overlay->IsActiveAndEnabled()) {
                DrawCamera(batcher, *overlay, false);
            }
        }
    }
}

} // namespace quill
